# deb_lintian.cmake: the package passes lintian with no error and no warning but those that its
# overrides explain; lintian's explanation of each tag it reports comes with a failure.
#   cmake -DPACKAGE_DIR=<folder of the .deb> -P deb_lintian.cmake
file(GLOB deb ${PACKAGE_DIR}/*.deb)
execute_process(COMMAND lintian --info --fail-on error,warning ${deb}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lintian: ${rc}\n${out}${err}")
endif()
