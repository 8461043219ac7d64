# The Debian package, made with CPack from what `cmake --install` puts in
# place: `cpack` in the build directory (./scripts/package does it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravoshpaths)
set(CPACK_PACKAGE_VENDOR "Dravosh Paths developers")
set(CPACK_PACKAGE_CONTACT "${DRAVOSH_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES /build/ /\\.git/)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # dravoshpaths_<version>-<release>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_RELEASE ${DRAVOSH_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DRAVOSH_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DRAVOSH_HOMEPAGE})
# The libraries the two programs link with, as dpkg-shlibdeps finds them;
# the Wayland windowing of Qt is loaded at run time, so it is named here, and
# so are Qt's own translations, with which Qt's dialogs speak the window's
# language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis is the project's description; this is the long description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "On an 8 x 8 board of numbers, Dravosh Paths finds the longest path that moves
one square at a time horizontally or vertically and never visits two squares
holding the same number. The window shows each new record the moment the
search finds it, as a list of squares and as a silver trail on the board, and
prints the board on the default printer.
.
The command-line solver dravoshpaths-solve runs the same search on a board
read from a file or standard input.")

include(CPack)
