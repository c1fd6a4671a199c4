# tape.cmake: tests of the announcement module.
tarvelo_add_test(tape_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tape_table_test.cpp ${CMAKE_CURRENT_LIST_DIR}/tape_module_test.cpp
  LIBS tarvelo_tape)
target_compile_definitions(tape_tests PRIVATE TAPE_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/tape_fixtures")

# The reader is given files up to and past its size cap, kMaxTapeFileSize (4 MiB).
tarvelo_add_fuzzer(fuzz_announcement_file
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_announcement_file.cpp
  LIBS tarvelo_tape
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/tape_fixtures
  SIZE_CAP 4194304 FILL ${CMAKE_CURRENT_LIST_DIR}/tape_fixtures/42Tp.csv)
