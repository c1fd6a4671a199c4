# sndapi.cmake: latency of the sound player, from SndPlay to sound leaving the mixer.
tarvelo_add_bench(sndapi_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sndapi_bench.cpp LIBS tarvelo_sound)
# its wave file comes from the sound tests' fixture
target_include_directories(sndapi_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
