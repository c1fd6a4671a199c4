# sndapi.cmake: the sound player on five-minute files: time to return, to the first sound, and memory.
tarvelo_add_bench(sndapi_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sndapi_bench.cpp LIBS tarvelo_sound tarvelo_sdl_mixer)
# its wave and MIDI files are made with the sound tests' helpers
target_include_directories(sndapi_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
