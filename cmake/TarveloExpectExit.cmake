# TarveloExpectExit.cmake: for the scripts that test a command-line tool (cmake -P): expect_exit(code args...)
# runs ${TOOL} with the arguments and fails unless it exits with code; its output is left in
# last_out and last_err. expect_refusal(code pattern file args...) also wants standard error to match
# the pattern and the file (the output the tool was asked for) not to be there.
function(expect_exit code)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc EQUAL code)
    get_filename_component(tool ${TOOL} NAME)
    message(FATAL_ERROR "${tool} ${ARGN}: exit ${rc}, wanted ${code}\n${out}${err}")
  endif()
  set(last_out "${out}" PARENT_SCOPE)
  set(last_err "${err}" PARENT_SCOPE)
endfunction()

function(expect_refusal code pattern file)
  expect_exit(${code} ${ARGN})
  if(NOT last_err MATCHES "${pattern}")
    message(FATAL_ERROR "${ARGN}: refused without saying \"${pattern}\": ${last_err}")
  endif()
  if(EXISTS "${file}")
    message(FATAL_ERROR "${ARGN}: refused, but wrote ${file}")
  endif()
  set(last_err "${last_err}" PARENT_SCOPE)
endfunction()
