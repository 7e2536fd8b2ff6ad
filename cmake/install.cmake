# Installing the game for a desktop: the game and its computer player, the menu entry, the icons,
# the AppStream data and the manual pages, each where desktops, software centres and man look for
# them. Install with e.g. `cmake --install build --prefix ~/.local`; cmake/package.cmake makes
# the Debian package from these same rules.
include(GNUInstallDirs)

# One reverse-DNS name ties the menu entry, the icon and the AppStream data together: a software
# centre matches them by it, and the window reports it as its desktop file name.
set(QUILLFEN_APP_ID io.github.quillfen.Quillfen)

# Every picture of the icon, one per size. Each goes into the hicolor folder of its own size,
# read from the PNG header, so another size is only another name here; names whose file does
# not exist yet are passed over.
set(QUILLFEN_ICON_FILES
  res/icon/quillfen_16.png
  res/icon/quillfen_24.png
  res/icon/quillfen_32.png
  res/icon/quillfen_48.png
  res/icon/quillfen.png
  res/icon/quillfen_128.png
  res/icon/quillfen_256.png
)

# The width and height of a PNG file, from its IHDR chunk (bytes 16..23, big-endian).
function(quillfen_png_size file out_var)
  # A redrawn icon of another size must move to another folder: read it again when it changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG file")
  endif()
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  set(${out_var} "${width}x${height}" PARENT_SCOPE)
endfunction()

# Manual pages are installed compressed, as man-db and Debian expect (gzip -n: no time stamp, so
# the same page always makes the same file). The game's page also comes in Chinese, installed
# where man finds it for a Chinese locale (man/zh_CN/man6).
find_program(QUILLFEN_GZIP gzip)
set(QUILLFEN_MAN_PAGES quillfen.6 pbrain-quillfen.6)
set(QUILLFEN_TRANSLATED_MAN_PAGES zh_CN/quillfen.6)
set(man_outputs)
set(translated_man_outputs)
foreach(page IN LISTS QUILLFEN_MAN_PAGES QUILLFEN_TRANSLATED_MAN_PAGES)
  set(source ${PROJECT_SOURCE_DIR}/docs/man/${page})
  if(QUILLFEN_GZIP)
    set(copy ${PROJECT_BINARY_DIR}/man/${page})
    add_custom_command(OUTPUT ${copy}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       COMMAND ${QUILLFEN_GZIP} -9nf ${copy}
                       DEPENDS ${source}
                       COMMENT "Compressing the manual page ${page}"
                       VERBATIM)
    set(output ${copy}.gz)
  else()
    set(output ${source})
  endif()
  if(page IN_LIST QUILLFEN_MAN_PAGES)
    list(APPEND man_outputs ${output})
  else()
    list(APPEND translated_man_outputs ${output})
  endif()
endforeach()
if(QUILLFEN_GZIP)
  add_custom_target(quillfen_manpages ALL DEPENDS ${man_outputs} ${translated_man_outputs})
else()
  message(STATUS "gzip not found: the manual pages are installed uncompressed")
endif()

if(TARGET quillfen)
  install(TARGETS quillfen pbrain-quillfen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/${QUILLFEN_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/${QUILLFEN_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(icon IN LISTS QUILLFEN_ICON_FILES)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${icon})
      quillfen_png_size(${PROJECT_SOURCE_DIR}/${icon} size)
      install(FILES ${PROJECT_SOURCE_DIR}/${icon}
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
              RENAME ${QUILLFEN_APP_ID}.png)
    endif()
  endforeach()
  install(FILES ${man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${translated_man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man6)
endif()
