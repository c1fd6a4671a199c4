# sndapi.cmake: tests of the sound player and the shared mixer, on SDL's dummy audio driver.
tarvelo_add_test(sndapi_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sndapi_kind_test.cpp ${CMAKE_CURRENT_LIST_DIR}/sndapi_play_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sndapi_midi_file_test.cpp ${CMAKE_CURRENT_LIST_DIR}/sndapi_idle_test.cpp
  LIBS tarvelo_sound tarvelo_sdl_mixer)
target_compile_definitions(sndapi_tests PRIVATE SNDAPI_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")

# Without any audio device; a binary of its own so that no earlier test has opened the mixer.
tarvelo_add_test(sndapi_nodevice_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sndapi_nodevice_test.cpp
  LIBS tarvelo_sound)
target_compile_definitions(sndapi_nodevice_tests PRIVATE SNDAPI_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")

# The soundfont's loading; every case wants a run in which nothing has loaded it yet.
tarvelo_add_test(sndapi_soundfont_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sndapi_soundfont_test.cpp
  LIBS tarvelo_sound tarvelo_sdl_mixer)
target_compile_definitions(sndapi_soundfont_tests PRIVATE SNDAPI_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")

tarvelo_add_fuzzer(fuzz_midi_file
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_midi_file.cpp
  LIBS tarvelo_sound
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/fixtures/midi)
