# hy3tool_roundtrip.cmake: packs a route CSV with hy3tool, dumps it back and wants the very same bytes.
#   cmake -DTOOL=<hy3tool> -DCSV=<route.csv> -DWORK=<scratch folder> -P hy3tool_roundtrip.cmake
file(MAKE_DIRECTORY ${WORK})
get_filename_component(route ${CSV} NAME_WE)
execute_process(COMMAND ${TOOL} pack ${CSV} ${WORK}/${route}.hy3 RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pack failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${TOOL} dump ${WORK}/${route}.hy3 OUTPUT_FILE ${WORK}/${route}.dumped.csv
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dump failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${CSV} ${WORK}/${route}.dumped.csv RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "dump of the packed ${CSV} differs from it")
endif()
