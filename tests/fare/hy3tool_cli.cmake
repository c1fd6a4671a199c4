# hy3tool_cli.cmake: hy3tool's exit codes, that a refused pack writes nothing, and how it reports
# warnings and files of the wrong kind.
#   cmake -DTOOL=<hy3tool> -DWORK=<scratch folder> -P hy3tool_cli.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TarveloExpectExit.cmake)

expect_exit(0 --help)
if(NOT last_out MATCHES "hy3tool pack FILE.csv OUT.hy3")
  message(FATAL_ERROR "--help shows no usage")
endif()
expect_exit(2)
expect_exit(2 dump)
expect_exit(2 pack only-one.csv)
expect_exit(2 unpack a b)
expect_exit(1 dump ${WORK}/missing.hy3)

file(WRITE ${WORK}/bad.csv "A,1,2\n")
expect_exit(1 pack ${WORK}/bad.csv ${WORK}/bad.hy3)
if(NOT last_err MATCHES "bad.csv:1:4: the line has 3 columns")
  message(FATAL_ERROR "refusal names no place: ${last_err}")
endif()
if(EXISTS ${WORK}/bad.hy3)
  message(FATAL_ERROR "a refused pack wrote its output")
endif()
expect_exit(1 dump ${WORK}/bad.csv)
if(NOT last_err MATCHES "bad.csv: not a fare data file: it is text")
  message(FATAL_ERROR "a CSV given to dump is not told apart: ${last_err}")
endif()

# Two stops with every fare five digits wide: packed all the same, ten warnings listed, the rest counted.
string(REPEAT ",10000" 84 fares)
string(REPEAT ",0" 66 others)
file(WRITE ${WORK}/wide.csv "A,1${fares}${others}\nB,2${fares}${others}\n")
expect_exit(0 pack ${WORK}/wide.csv ${WORK}/wide.hy3)
if(NOT last_err MATCHES "wide.csv:1:3: warning: the fare 10000 is wider than its cell"
   OR NOT last_err MATCHES "wide.csv: 158 more warnings")
  message(FATAL_ERROR "warnings not reported as expected: ${last_err}")
endif()
string(REGEX MATCHALL "warning:" listed "${last_err}")
list(LENGTH listed listed)
if(NOT listed EQUAL 10 OR NOT EXISTS ${WORK}/wide.hy3)
  message(FATAL_ERROR "${listed} warnings listed, or nothing packed")
endif()
