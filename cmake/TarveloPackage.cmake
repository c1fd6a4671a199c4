# TarveloPackage.cmake: the Debian package that scripts/package makes with CPack, from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VENDOR "Tarvelo")
set(CPACK_PACKAGE_CONTACT "Tarvelo developers <tarvelo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fare display simulator of a Japanese pay-on-exit bus")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tarvelo draws the fare display (unchin hyoujiki) at the front of a Japanese bus:\n\
84 segment-digit fare cells under their ticket numbers and a dot-matrix stop-name strip,\n\
driven from an operator console with route keys, stop chimes and spoken announcements.\n\
Comes with sample routes, sample ticket plug-ins, the route tool hy3tool and the\n\
proofreading tool tarvelo-say.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Installed under /usr through DESTDIR, so that the prefix the install rules see is /usr itself and
# the menu entry written at install time names /usr/bin/tarvelo, not the staging folder.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

# The libraries come from dpkg-shlibdeps, but for espeak-ng, which the program loads by its name
# when it sets up speech; the rest is what the program reads or runs at run time: the fonts its
# faces stand in for, the stop-name strip's bitmap faces, Open JTalk with its dictionary for the
# Mei voice; a soundfont for MIDI sounds and Qt's Japanese texts are welcome.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${TARVELO_INSTALL_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libespeak-ng1, fonts-ipafont-gothic, fonts-ipafont-mincho, xfonts-shinonome, open-jtalk, open-jtalk-mecab-naist-jdic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fluid-soundfont-gm, qt6-translations-l10n")
include(CPack)
