# The Windows zip (a folder to unpack anywhere) and the setup program, made
# with CPack from what `cmake --install` puts in place (./scripts/package-windows).
set(CPACK_GENERATOR ZIP NSIS64)
set(CPACK_PACKAGE_NAME dravoshpaths)
set(CPACK_PACKAGE_VENDOR "Dravosh Paths developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME dravoshpaths-${PROJECT_VERSION}-win64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The setup program's own name ends in -setup (see CPackOptions.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/CPackOptions.cmake)

# The setup program: into Program Files\Dravosh Paths, a Start-menu entry for
# the window program, an entry in the system's list of installed programs and
# an uninstaller that takes all of it away again; /S installs (and
# uninstalls) silently.
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Dravosh Paths")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Dravosh Paths")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit setup program for the 64-bit programs: NSIS makes a 32-bit one
# unless told otherwise, which writes its list entry into the 32-bit view of
# the registry, and which a 64-bit-only Wine cannot run at all.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_PACKAGE_NAME "Dravosh Paths")
set(CPACK_NSIS_DISPLAY_NAME "Dravosh Paths")
set(CPACK_PACKAGE_EXECUTABLES dravoshpaths "Dravosh Paths")
# The programs stand at the top of the folder, not in bin\ as CPack assumes.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME dravoshpaths.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/packaging/icons/dravoshpaths.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/packaging/icons/dravoshpaths.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_CONTACT "dravoshpaths@users.noreply.github.com")

include(CPack)
