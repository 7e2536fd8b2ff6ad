# What a Windows user downloads: the installer (NSIS) and a portable zip of both programs.
#
#   cmake --build <build> --target windows_installer windows_zip
# leaves Quillfen-<version>-setup.exe and Quillfen-<version>-portable.zip in <build>/dist.
find_program(MAKENSIS makensis NO_CMAKE_FIND_ROOT_PATH)
set(dist ${PROJECT_BINARY_DIR}/dist)
set(readme ${PROJECT_BINARY_DIR}/windows/README.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${readme} @ONLY NEWLINE_STYLE CRLF)

set(installer ${dist}/Quillfen-${PROJECT_VERSION}-setup.exe)
set(portable ${dist}/Quillfen-${PROJECT_VERSION}-portable.zip)
set(programs $<TARGET_FILE:quillfen> $<TARGET_FILE:pbrain-quillfen>)

if(MAKENSIS)
  add_custom_command(
    OUTPUT ${installer}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION}
            -DGAME=$<TARGET_FILE:quillfen> -DBRAIN=$<TARGET_FILE:pbrain-quillfen>
            -DICON=${PROJECT_BINARY_DIR}/app/quillfen.ico
            -DREADME=${readme} -DOUTFILE=${installer}
            ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
    DEPENDS quillfen pbrain-quillfen ${CMAKE_CURRENT_LIST_DIR}/installer.nsi ${readme}
    COMMENT "Making the installer")
  add_custom_target(windows_installer ALL DEPENDS ${installer})
else()
  message(WARNING "makensis not found (Debian package nsis): no installer")
endif()

# The zip unpacks into one folder holding both programs and how to play.
set(staging ${PROJECT_BINARY_DIR}/windows/Quillfen-${PROJECT_VERSION})
add_custom_command(
  OUTPUT ${portable}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staging} ${dist}
  COMMAND ${CMAKE_COMMAND} -E copy ${programs} ${readme} ${staging}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${portable}
  COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}/windows
          ${CMAKE_COMMAND} -E tar cf ${portable} --format=zip Quillfen-${PROJECT_VERSION}
  DEPENDS quillfen pbrain-quillfen ${readme}
  COMMENT "Making the portable zip")
add_custom_target(windows_zip ALL DEPENDS ${portable})
