# TarveloInstall.cmake: where an installed Tarvelo puts its files, and how its programs find their library.
include(GNUInstallDirs)

# The companion library serves only Tarvelo's programs: a folder of its own, off the system's
# library path. Programs reach it by a path relative to their own place, so that any prefix works.
set(TARVELO_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/tarvelo)
set(TARVELO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tarvelo)
set(TARVELO_INSTALL_SAMPLEDIR ${TARVELO_INSTALL_DATADIR}/samples)
# In the build tree the programs and the library sit side by side, hence the second entry. The one
# run path is written at link time: CMake's rewriting at install pads the build tree's run path with
# empty entries, which the loader reads as the current folder.
file(RELATIVE_PATH library_from_programs /${CMAKE_INSTALL_BINDIR} /${TARVELO_INSTALL_LIBDIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN/${library_from_programs};$ORIGIN")
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)

# In the build tree the executables and the library sit side by side in bin/.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
