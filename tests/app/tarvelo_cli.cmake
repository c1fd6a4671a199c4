# tarvelo_cli.cmake: what tarvelo answers to --help and to wrong usage, before it opens any window.
#   cmake -DTOOL=<tarvelo> -P tarvelo_cli.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TarveloExpectExit.cmake)

expect_exit(0 --help)
if(NOT last_out MATCHES "Usage: tarvelo \\[--scale F\\]" OR NOT last_err STREQUAL "")
  message(FATAL_ERROR "--help shows no usage on standard output:\n${last_out}${last_err}")
endif()
foreach(wrong "--bogus" "--scale;9" "--scale" "route.hy3")
  expect_exit(2 ${wrong})
  if(NOT last_err MATCHES "^tarvelo: .*\nUsage: tarvelo" OR NOT last_out STREQUAL "")
    message(FATAL_ERROR "tarvelo ${wrong}: no reason and usage on standard error:\n${last_out}${last_err}")
  endif()
endforeach()
