# sndapi.cmake: the shared mixer and the sound player, in the library tarvelo_sound.
# Other parts of the sound subsystem add their sources to tarvelo_sound with target_sources.
pkg_check_modules(SDL2MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)

set(player_sources
  mixer mixer_feed
  snd_api snd_kind snd_sound snd_watch
  snd_file_stream snd_wave_decoder snd_mp3_decoder
  snd_midi_file snd_midi_stream snd_soundfont)
list(TRANSFORM player_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM player_sources APPEND .cpp)
add_library(tarvelo_sound STATIC ${player_sources})
target_link_libraries(tarvelo_sound
  PUBLIC tarvelo_common tarvelo_options Qt6::Core Qt6::Widgets PkgConfig::SDL2MIXER
  PRIVATE PkgConfig::FLUIDSYNTH PkgConfig::SNDFILE PkgConfig::MPG123)
set_target_properties(tarvelo_sound PROPERTIES POSITION_INDEPENDENT_CODE ON)
