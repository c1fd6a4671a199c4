# sndapi.cmake: the sound player on five-minute files: time to return, to the first sound, and memory;
# and the first MIDI sound of a run, each in a fresh player, first_midi_sound, that sndapi_bench starts.
add_executable(first_midi_sound ${CMAKE_CURRENT_LIST_DIR}/first_midi_sound.cpp)
target_link_libraries(first_midi_sound PRIVATE tarvelo_sound)
tarvelo_add_bench(sndapi_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sndapi_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/first_midi_bench.cpp
  LIBS tarvelo_sound tarvelo_sdl_mixer)
add_dependencies(sndapi_bench first_midi_sound)
target_compile_definitions(sndapi_bench PRIVATE FIRST_MIDI_SOUND="$<TARGET_FILE:first_midi_sound>")
# their wave and MIDI files are made with the sound tests' helpers
target_include_directories(sndapi_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_include_directories(first_midi_sound PRIVATE ${CMAKE_SOURCE_DIR}/tests)
