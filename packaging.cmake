# `cpack -G DEB` in a Release build makes horvane_<version>_<arch>.deb of what
# `cmake --install` puts in place; on Windows `cpack -G NSIS` makes the
# installer horvane-<version>-win64.exe and `cpack -G ZIP` a zip of the same
# folder (packaging_windows.cmake).
set(CPACK_PACKAGE_NAME horvane)
set(CPACK_PACKAGE_VENDOR "Horvane")
# The maintainer: a name and an e-mail address, as in the changelog's entries.
set(HORVANE_PACKAGE_MAINTAINER "Horvane maintainers <maintainers@horvane.github.io>"
    CACHE STRING "The .deb's maintainer: a name and an e-mail address")
set(CPACK_PACKAGE_CONTACT "${HORVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small always-on-top world clock")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://horvane.github.io/")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/COPYING)
set(CPACK_STRIP_FILES ON)
if(WIN32)
  include(packaging_windows.cmake)
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_PACKAGE_DESCRIPTION
    "Shows UTC or local time and a second world zone in a borderless window\nthat stays on top on every desktop, and can set the PC clock right from\nan internet time page.")
# The libraries are found from the executable; what Qt and the clock load or read
# at run time is not: the display plugins, the clock's font, the zone rules.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, tzdata")

include(CPack)
