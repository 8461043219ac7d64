# Read by cpack once for each package it makes: the setup program is named
# dravoshpaths-VERSION-win64-setup.exe beside the zip's
# dravoshpaths-VERSION-win64.zip.
if(CPACK_GENERATOR MATCHES "^NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
