# TarveloPackage.cmake: the Debian package that scripts/package makes with CPack, from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VENDOR "Tarvelo")
# The project's domain, as its bus names (org.tarvelo.*) have it.
set(CPACK_PACKAGE_CONTACT "Tarvelo developers <developers@tarvelo.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fare display simulator of a Japanese pay-on-exit bus")
# Lines of at most 80 columns, for the terminals that package managers show them in.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tarvelo draws the fare display (unchin hyoujiki) at the front of a Japanese\n\
bus: 84 segment-digit fare cells under their ticket numbers and a dot-matrix\n\
stop-name strip, driven from an operator console with route keys, stop chimes\n\
and spoken announcements. Comes with sample routes, sample ticket plug-ins,\n\
the route tool hy3tool, the proofreading tool tarvelo-say, the plug-in checker\n\
ticket-render and the command-line remote tarvelo-ctl.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Installed under /usr through DESTDIR, so that the prefix the install rules see is /usr itself and
# the menu entry written at install time names /usr/bin/tarvelo, not the staging folder.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

# The libraries come from dpkg-shlibdeps, run by a step of ours on the staged files: CPack's own
# run of it also adds ldconfig calls for any library under /usr/lib, the private folder included,
# which ldconfig never reads. espeak-ng is named by hand, since the program loads it by its name
# when it sets up speech; the rest is what the program reads or runs at run time: the fonts its
# faces stand in for, Open JTalk with its dictionary for the Mei voice. The stop-name strip's
# bitmap faces are an X font package, which a package may only recommend (the strip falls back
# to the IPA faces without them); a soundfont for MIDI sounds and Qt's Japanese texts are welcome.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_TARVELO_PRIVATE_LIBDIR ${TARVELO_INSTALL_LIBDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/TarveloPackageDepends.cmake)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libespeak-ng1, fonts-ipafont-gothic, fonts-ipafont-mincho, open-jtalk, open-jtalk-mecab-naist-jdic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-shinonome, fluid-soundfont-gm, qt6-translations-l10n")
include(CPack)
