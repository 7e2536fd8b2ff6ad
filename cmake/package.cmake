# The Debian package, made by CPack from the install rules of cmake/install.cmake. Build it with
# scripts/package.sh (or `cpack --config CPackConfig.cmake` in a build tree): the result is
# quillfen_<version>_amd64.deb in the build tree.
set(QUILLFEN_MAINTAINER "The Quillfen developers <quillfen@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillfen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillfen developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gomoku (five in a row) against the computer")
# Lines of at most 79 characters, as dpkg shows them; CPack indents them and marks the blank one.
set(CPACK_PACKAGE_DESCRIPTION [[
Quillfen is Gomoku, five in a row, on a 15 x 15 board: you play black and
move first, and the computer answers every stone at once. The first unbroken
line of five stones across, down or diagonally wins. You can take back moves,
also after a finished game.

The computer player also comes as pbrain-quillfen, an engine for Gomoku
managers that speaks the Gomocup pbrain protocol.]])

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Whatever the umask of whoever builds the package, its folders are rwxr-xr-x.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILLFEN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/quillfen/quillfen)
# The libraries the two programs link come from dpkg-shlibdeps. Qt loads its window-system
# plugins at run time, which no linker sees, so those are named: X11 (qt6-qpa-plugins) and
# native Wayland (qt6-wayland, which Qt then uses whenever a Wayland session runs). The Chinese
# texts of the window need a CJK font to show as more than boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk")

# Debian's layout for games, applied to the staged files before they are packed.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/debianlayout.cmake.in
               ${PROJECT_BINARY_DIR}/debianlayout.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/debianlayout.cmake)

include(CPack)
