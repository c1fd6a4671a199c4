# TarveloPackageDepends.cmake: run by CPack once the package's files are staged; adds the libraries
# that the staged programs and libraries link to, as dpkg-shlibdeps names their packages, to Depends.
set(root ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
set(elf_files)
foreach(f ${staged})
  file(READ ${root}/${f} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    list(APPEND elf_files ${f})
  endif()
endforeach()

# dpkg-shlibdeps wants a source package's control file in the folder it runs in, and a DEBIAN
# folder above the files to resolve their $ORIGIN run paths in; neither goes into the package.
file(WRITE ${root}/debian/control "")
file(MAKE_DIRECTORY ${root}/DEBIAN)
execute_process(COMMAND dpkg-shlibdeps -l${root}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_TARVELO_PRIVATE_LIBDIR}
    --ignore-missing-info -O ${elf_files}
  WORKING_DIRECTORY ${root} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE ${root}/debian ${root}/DEBIAN)
if(NOT rc EQUAL 0 OR NOT out MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps: ${rc}\n${out}${err}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
