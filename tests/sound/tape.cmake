# tape.cmake: tests of the announcement module and the speech engine.
tarvelo_add_test(tape_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tape_table_test.cpp ${CMAKE_CURRENT_LIST_DIR}/tape_module_test.cpp
  LIBS tarvelo_tape)
target_compile_definitions(tape_tests PRIVATE TAPE_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/tape_fixtures")

# Real espeak-ng and kakasi on the real mixer (SDL's dummy driver under CTest).
tarvelo_add_test(speech_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/speech_test.cpp ${CMAKE_CURRENT_LIST_DIR}/speech_wave_writer_test.cpp
  LIBS tarvelo_tape tarvelo_espeak)

# Both readers are given files up to and past their size caps: kMaxTapeFileSize (4 MiB) and
# kMaxReadingFileSize (8 MiB).
tarvelo_add_fuzzer(fuzz_announcement_file
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_announcement_file.cpp ${CMAKE_CURRENT_LIST_DIR}/fuzz_input_file.h
  LIBS tarvelo_tape
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/tape_fixtures
  SIZE_CAP 4194304 FILL ${CMAKE_CURRENT_LIST_DIR}/tape_fixtures/42Tp.csv)
tarvelo_add_fuzzer(fuzz_readings_file
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_readings_file.cpp ${CMAKE_CURRENT_LIST_DIR}/fuzz_input_file.h
  LIBS tarvelo_reading
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/reading_fixtures/readings_corpus
  SIZE_CAP 8388608 FILL ${CMAKE_CURRENT_LIST_DIR}/reading_fixtures/readings_corpus/samples.csv)
tarvelo_add_fuzzer(fuzz_jtalk_trace
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_jtalk_trace.cpp
  LIBS tarvelo_reading
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/reading_fixtures/trace_corpus)

# The reading layer, through kakasi and (when the Mei voice is installed) Open JTalk.
tarvelo_add_test(reading_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/reading_test.cpp
  LIBS tarvelo_tape)
target_compile_definitions(reading_tests PRIVATE READING_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/reading_fixtures"
  SAMPLES_DIR="${CMAKE_SOURCE_DIR}/samples")

# tarvelo-say, run as a program.
tarvelo_add_test(say_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/say_test.cpp LIBS tarvelo_tape)
target_compile_definitions(say_tests PRIVATE TARVELO_SAY="$<TARGET_FILE:tarvelo-say>")
add_dependencies(say_tests tarvelo-say)
