# reading.cmake: the reading layer's dictionary search and building, on the largest files it meets,
# beside one pass over the same text.
tarvelo_add_bench(reading_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/reading_dictionary_bench.cpp LIBS tarvelo_tape)
target_compile_definitions(reading_bench PRIVATE SAMPLES_DIR="${CMAKE_SOURCE_DIR}/samples")
