# build_tree_start.cmake: the program in the build tree starts in the samples' folder, finds its
# library beside it, shows both windows and ends by itself when the test option asks.
#   cmake -DPROGRAM=<tarvelo> -DSAMPLES=<build/bin/samples> -P build_tree_start.cmake
execute_process(COMMAND ${PROGRAM} --exit-when-shown WORKING_DIRECTORY ${SAMPLES} TIMEOUT 60
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tarvelo --exit-when-shown: ${rc}\n${out}${err}")
endif()
