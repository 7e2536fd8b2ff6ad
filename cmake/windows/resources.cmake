# The Windows resources of quillfen.exe (icon 128, manifest, version information) and what makes
# it one self-contained file.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(quillfen_windows_executable target)
  set(icon_sizes 16 24 32 48 64 128 256)
  set(pictures)
  foreach(size IN LISTS icon_sizes)
    if(size EQUAL 64)
      list(APPEND pictures ${PROJECT_SOURCE_DIR}/res/icon/quillfen.png)
    else()
      list(APPEND pictures ${PROJECT_SOURCE_DIR}/res/icon/quillfen_${size}.png)
    endif()
  endforeach()
  set(QUILLFEN_ICO ${CMAKE_CURRENT_BINARY_DIR}/quillfen.ico)
  add_custom_command(
    OUTPUT ${QUILLFEN_ICO}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/windows/make_ico.py
            ${QUILLFEN_ICO} ${pictures}
    DEPENDS ${pictures} ${PROJECT_SOURCE_DIR}/tools/windows/make_ico.py
    COMMENT "Packing the program icon")
  set(CMAKE_CURRENT_SOURCE_DIR ${PROJECT_SOURCE_DIR}/res/windows)
  configure_file(${PROJECT_SOURCE_DIR}/res/windows/quillfen.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/quillfen.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quillfen.rc)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/quillfen.rc PROPERTIES
    OBJECT_DEPENDS "${QUILLFEN_ICO};${PROJECT_SOURCE_DIR}/res/windows/quillfen.manifest")
  # The C++ runtime and the thread library linked in: the program imports only what Windows
  # itself ships.
  target_link_options(${target} PRIVATE -static $<$<CONFIG:Release,MinSizeRel>:-s>)
endfunction()
