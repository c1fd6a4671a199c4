# TarveloExpectExit.cmake: for the scripts that test a command-line tool (cmake -P): expect_exit(code args...)
# runs ${TOOL} with the arguments and fails unless it exits with code; its output is left in
# last_out and last_err.
function(expect_exit code)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc EQUAL code)
    get_filename_component(tool ${TOOL} NAME)
    message(FATAL_ERROR "${tool} ${ARGN}: exit ${rc}, wanted ${code}\n${out}${err}")
  endif()
  set(last_out "${out}" PARENT_SCOPE)
  set(last_err "${err}" PARENT_SCOPE)
endfunction()
