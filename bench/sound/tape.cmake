# tape.cmake: how soon speech is heard after an announcement step asks for it.
tarvelo_add_bench(tape_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/tape_speak_bench.cpp LIBS tarvelo_tape)
