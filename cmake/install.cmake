# Installing the game for a desktop: the executable, its menu entry and its icon, each where
# desktops look for them (bin/, share/applications/, the hicolor icon theme), so the game shows
# up in the menu with its icon. Install with e.g. `cmake --install build --prefix ~/.local`.
include(GNUInstallDirs)

if(TARGET quillfen)
  install(TARGETS quillfen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/quillfen.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/res/icon/quillfen.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
endif()
