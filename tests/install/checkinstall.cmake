# cmake -DBUILD_DIR=… -DPREFIX=… -DBINDIR=… -DDATADIR=… -DMANDIR=… -P checkinstall.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

# One id names the menu entry, the icon and the AppStream data, so a software centre matches them.
set(id io.github.quillfen.Quillfen)
set(executable ${PREFIX}/${BINDIR}/quillfen)
set(brain ${PREFIX}/${BINDIR}/pbrain-quillfen)
set(entry ${PREFIX}/${DATADIR}/applications/${id}.desktop)
set(metainfo ${PREFIX}/${DATADIR}/metainfo/${id}.metainfo.xml)
set(icon ${PREFIX}/${DATADIR}/icons/hicolor/64x64/apps/${id}.png)
set(manuals ${PREFIX}/${MANDIR}/man6/quillfen.6.gz ${PREFIX}/${MANDIR}/man6/pbrain-quillfen.6.gz
            ${PREFIX}/${MANDIR}/zh_CN/man6/quillfen.6.gz)

foreach(path IN ITEMS ${executable} ${brain} ${entry} ${metainfo} ${icon} ${manuals})
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${executable} UNRESOLVED_DEPENDENCIES_VAR unresolved)
if(unresolved)
  message(FATAL_ERROR "the installed executable needs libraries that are not there: ${unresolved}")
endif()

# The menu entry starts the installed program by name and shows the installed icon.
file(STRINGS ${entry} lines)
foreach(expected IN ITEMS "Type=Application" "Name=Quillfen" "Exec=quillfen" "Icon=${id}"
                          "Terminal=false" "Categories=Game;BoardGame;")
  if(NOT expected IN_LIST lines)
    message(FATAL_ERROR "${entry} lacks the line ${expected}")
  endif()
endforeach()
if(NOT lines MATCHES "Comment=")
  message(FATAL_ERROR "${entry} has no comment")
endif()
# The menu describes the game in both its languages.
foreach(key IN ITEMS GenericName Comment Keywords)
  foreach(language IN ITEMS "" "\\[zh_CN\\]" "\\[zh_TW\\]")
    if(NOT lines MATCHES "(^|;)${key}${language}=")
      message(FATAL_ERROR "${entry} has no ${key}${language} line")
    endif()
  endforeach()
endforeach()

# The AppStream data launches the entry and names the icon by the same id.
file(READ ${metainfo} appstream)
foreach(expected IN ITEMS "<id>${id}</id>" "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
                          "<icon type=\"stock\">${id}</icon>")
  string(FIND "${appstream}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${metainfo} lacks ${expected}")
  endif()
endforeach()

# Software centres show the summary and description in English and in Chinese.
foreach(expected IN ITEMS "<summary xml:lang=\"zh_CN\">" "<p xml:lang=\"zh_CN\">"
                          "<lang>zh_CN</lang>" "<lang>en</lang>")
  string(FIND "${appstream}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${metainfo} lacks ${expected}")
  endif()
endforeach()

# The icon theme's 64x64 folder must hold a 64 × 64 PNG.
file(READ ${icon} header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 16 dimensions)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "0000004000000040")
  message(FATAL_ERROR "${icon} is not a 64 × 64 PNG (header ${header})")
endif()

# Both validators are looked up now, when the test runs, and are required (scripts/setup.sh
# installs them): an entry nobody validated has not passed.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate NO_CACHE)
find_program(APPSTREAMCLI appstreamcli NO_CACHE)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
  message(FATAL_ERROR "desktop-file-validate (desktop-file-utils) and appstreamcli (appstream) "
                      "are needed to validate the menu entry and the AppStream data")
endif()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate rejects ${entry}:\n${output}")
endif()

# --no-net: the screenshot's address is not fetched, so the check needs no network.
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli rejects ${metainfo}:\n${output}")
endif()
