# package_docs.cmake: what a Debian system wants of every package beside its programs: the copyright
# file (with the Mei voice's licence when the build ships the voice), the changelog compressed as
# Debian's tools do it, the descriptions of the remote control (tarvelo-ctl's help points there)
# and of the plug-in format, and the explanations of what lintian reports on purpose.
set(doc_dir ${CMAKE_BINARY_DIR}/share/doc/tarvelo)
set(mei_copyright ${CMAKE_SOURCE_DIR}/third_party/mei/COPYRIGHT.txt)
set(mei_argument)
if(EXISTS ${mei_copyright})
  set(mei_argument -DMEI=${mei_copyright})
endif()
add_custom_command(OUTPUT ${doc_dir}/copyright
  COMMAND ${CMAKE_COMMAND} -DTARVELO=${CMAKE_CURRENT_SOURCE_DIR}/copyright ${mei_argument}
          -DOUT=${doc_dir}/copyright -P ${CMAKE_CURRENT_SOURCE_DIR}/copyright.cmake
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/copyright ${CMAKE_CURRENT_SOURCE_DIR}/copyright.cmake
          $<$<BOOL:${mei_argument}>:${mei_copyright}>
  COMMENT "Writing the copyright file")
# gzip -n leaves out the name and time, so that the same changelog gives the same file.
add_custom_command(OUTPUT ${doc_dir}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${doc_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/changelog ${doc_dir}/changelog.Debian
  COMMAND ${GZIP} -9nf ${doc_dir}/changelog.Debian
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
add_custom_target(tarvelo_package_docs ALL DEPENDS ${doc_dir}/copyright ${doc_dir}/changelog.Debian.gz)
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvelo)
install(FILES ${CMAKE_SOURCE_DIR}/docs/remote.md ${CMAKE_SOURCE_DIR}/docs/plugin-format.md ${CMAKE_SOURCE_DIR}/docs/lcd-file.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvelo)
install(FILES ${CMAKE_SOURCE_DIR}/docs/org.tarvelo.Console1.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/interfaces)
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tarvelo)
