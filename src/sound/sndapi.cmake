# sndapi.cmake: the shared mixer and the sound player, in the library tarvelo_sound.
# Other parts of the sound subsystem add their sources to tarvelo_sound with target_sources.
pkg_check_modules(SDL2MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)

add_library(tarvelo_sound STATIC
  ${CMAKE_CURRENT_LIST_DIR}/mixer.cpp ${CMAKE_CURRENT_LIST_DIR}/mixer.h
  ${CMAKE_CURRENT_LIST_DIR}/snd_api.cpp ${CMAKE_CURRENT_LIST_DIR}/snd_api.h
  ${CMAKE_CURRENT_LIST_DIR}/snd_kind.cpp ${CMAKE_CURRENT_LIST_DIR}/snd_kind.h
  ${CMAKE_CURRENT_LIST_DIR}/snd_midi.cpp ${CMAKE_CURRENT_LIST_DIR}/snd_midi.h
  ${CMAKE_CURRENT_LIST_DIR}/snd_sound.cpp ${CMAKE_CURRENT_LIST_DIR}/snd_sound.h)
target_link_libraries(tarvelo_sound
  PUBLIC tarvelo_common Qt6::Core Qt6::Widgets PkgConfig::SDL2MIXER
  PRIVATE PkgConfig::FLUIDSYNTH)
set_target_properties(tarvelo_sound PROPERTIES POSITION_INDEPENDENT_CODE ON)
