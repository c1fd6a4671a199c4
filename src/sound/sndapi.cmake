# sndapi.cmake: the sound player in the library tarvelo_sound, and the audio engine under it in
# the module tarvelo_audio, the only part built on SDL2_mixer, FluidSynth, libsndfile and libmpg123.
# Other parts of the sound subsystem add their sources to tarvelo_sound with target_sources.
pkg_check_modules(SDL2MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)

function(sound_sources var)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/)
  list(TRANSFORM ARGN APPEND .cpp)
  set(${var} ${ARGN} PARENT_SCOPE)
endfunction()

# The programs load the module at the first sound (see audio_engine.h): beside them in the build
# tree, in the companion library's folder when installed. Its functions stay hidden inside it.
sound_sources(engine_sources
  audio_module mixer mixer_feed snd_source_open
  snd_file_stream snd_wave_decoder snd_mp3_decoder
  snd_midi_file snd_midi_stream snd_soundfont wave_read)
# Of the common helpers it takes only the opening of outside files, compiled in: the rest of
# the common library would bring the widgets along.
add_library(tarvelo_audio MODULE ${engine_sources}
  ${CMAKE_SOURCE_DIR}/src/common/outside_file.cpp ${CMAKE_SOURCE_DIR}/src/common/file_path.cpp)
target_include_directories(tarvelo_audio PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(tarvelo_audio PRIVATE Qt6::Core PkgConfig::SDL2MIXER PkgConfig::FLUIDSYNTH
  PkgConfig::SNDFILE PkgConfig::MPG123)
set_target_properties(tarvelo_audio PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
install(TARGETS tarvelo_audio LIBRARY DESTINATION ${TARVELO_INSTALL_LIBDIR})

sound_sources(player_sources audio_engine snd_api snd_kind snd_sound snd_watch snd_midi_file)
add_library(tarvelo_sound STATIC ${player_sources})
target_link_libraries(tarvelo_sound PUBLIC tarvelo_common tarvelo_options Qt6::Core Qt6::Widgets)
target_compile_definitions(tarvelo_sound PRIVATE TARVELO_AUDIO_ENGINE_FILE="$<TARGET_FILE_NAME:tarvelo_audio>"
  TARVELO_LIBDIR_FROM_PROGRAMS="${library_from_programs}")
set_target_properties(tarvelo_sound PROPERTIES POSITION_INDEPENDENT_CODE ON)
# Whatever links the player can play: the module is built with it.
add_dependencies(tarvelo_sound tarvelo_audio)

# For tests and benchmarks that look at SDL_mixer's channels themselves, in the same library
# instance the module plays through.
add_library(tarvelo_sdl_mixer INTERFACE)
target_link_libraries(tarvelo_sdl_mixer INTERFACE PkgConfig::SDL2MIXER)
