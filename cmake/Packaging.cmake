# The Debian package of both programs, built after the tree with
#   cpack -G DEB
# in the build folder. The libraries it needs are found by dpkg-shlibdeps
# (package dpkg-dev), so the dependencies name the Qt packages the programs
# were linked with.
set(CPACK_PACKAGE_NAME "zq614")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming software for the ZQ-614 UHF hand-held radio")
set(CPACK_PACKAGE_CONTACT "ZQ-614 programming software <zq614@example.org>"
  CACHE STRING "Maintainer named in the package")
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
# texts show as empty boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk")

include(CPack)
