# The program's translations, compiled at build time and embedded with Qt's resource system, so
# the executable reads nothing from disk: ours (res/translations/quillfen_<lang>.ts) and Qt's own
# Chinese for its standard buttons.
#
# Both tools and Qt's translations are the build machine's: a cross-built Qt (Windows) has no
# Linguist tools, and .qm files are the same on every system.
find_program(QUILLFEN_LRELEASE NAMES lrelease lrelease-qt6
  HINTS /usr/lib/qt6/bin ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/bin
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(QUILLFEN_QTBASE_ZH_CN qtbase_zh_CN.qm
  HINTS /usr/share/qt6/translations ${QT_HOST_PATH}/share/qt6/translations
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(QUILLFEN_TRANSLATIONS ${PROJECT_SOURCE_DIR}/res/translations/quillfen_en.ts)

# Adds the compiled translations to `target` under :/i18n/. A translation with an unfinished or
# empty entry fails the build: a text left in Chinese would be a bug nobody sees here.
function(quillfen_add_translations target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(files)
  foreach(ts ${QUILLFEN_TRANSLATIONS})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${out}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -DTS=${ts} -P ${PROJECT_SOURCE_DIR}/cmake/checktranslation.cmake
      COMMAND ${QUILLFEN_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} ${PROJECT_SOURCE_DIR}/cmake/checktranslation.cmake
      COMMENT "Compiling the translation ${name}"
      VERBATIM)
    list(APPEND files ${qm})
  endforeach()
  configure_file(${QUILLFEN_QTBASE_ZH_CN} ${out}/qtbase_zh_CN.qm COPYONLY)
  list(APPEND files ${out}/qtbase_zh_CN.qm)
  qt_add_resources(${target} quillfen_translations PREFIX /i18n BASE ${out} FILES ${files})
endfunction()
