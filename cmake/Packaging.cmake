# The Debian package of both programs, built after the tree with
#   cpack -G DEB
# in the build folder. The libraries it needs are found by dpkg-shlibdeps
# (package dpkg-dev), so the dependencies name the Qt packages the programs
# were linked with.
include(GNUInstallDirs)

set(ZQ614_MAINTAINER "ZQ-614 maintainers <maintainers@zq614.invalid>"
  CACHE STRING "Maintainer named in the Debian package, as: Name <address>")

set(CPACK_PACKAGE_NAME "zq614")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming software for the ZQ-614 UHF hand-held radio")
set(CPACK_PACKAGE_CONTACT "${ZQ614_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZQ614_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION "hamradio")
set(CPACK_PACKAGE_DESCRIPTION
  "Reads the 16 channels and the optional features of a ZQ-614 (400-470 MHz)
over a serial cable, edits them in a window and writes them back; keeps them
in data files, exchanges channels with CHIRP CSV files and prints a channel
sheet. zq614-gui is the window program, in English and Chinese; zq614 does
the same from the command line and serves a virtual radio for trying it out.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window starts in Chinese; without a font with Chinese characters its
# texts show as empty boxes, and without Qt's translations Qt's own buttons
# and dialogs stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")

# Debian's policy asks for the copyright file and the changelog in
# /usr/share/doc/zq614, the changelog compressed as changelog.Debian.gz with
# gzip -9n (no name or time stamp in it, so the package builds the same).
set(debian_files ${CMAKE_BINARY_DIR}/debian)
configure_file(cmake/debian/copyright.in ${debian_files}/copyright @ONLY)
configure_file(cmake/debian/changelog.in ${debian_files}/changelog @ONLY)
find_program(ZQ614_GZIP gzip)
if(ZQ614_GZIP)
  add_custom_command(OUTPUT ${debian_files}/changelog.Debian.gz
    COMMAND ${ZQ614_GZIP} -9n -c ${debian_files}/changelog > ${debian_files}/changelog.Debian.gz
    DEPENDS ${debian_files}/changelog)
  add_custom_target(debian_changelog ALL DEPENDS ${debian_files}/changelog.Debian.gz)
  install(FILES ${debian_files}/copyright ${debian_files}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  message(WARNING "gzip was not found: the package will lack its changelog")
  install(FILES ${debian_files}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

include(CPack)
