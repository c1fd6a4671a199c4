# tape.cmake: the announcement module mdlM_Tape and its speech engine, in the library tarvelo_tape.
pkg_check_modules(ESPEAKNG REQUIRED IMPORTED_TARGET espeak-ng)

set(tape_dir ${CMAKE_CURRENT_LIST_DIR})
add_subdirectory(${tape_dir}/reading)
add_subdirectory(${tape_dir}/voice)
add_library(tarvelo_tape STATIC
  ${tape_dir}/speech_backend.h
  ${tape_dir}/speech_dialog.cpp ${tape_dir}/speech_dialog.h
  ${tape_dir}/speech_engine.h
  ${tape_dir}/espeak_library.cpp ${tape_dir}/espeak_library.h
  ${tape_dir}/speech_espeak.cpp ${tape_dir}/speech_espeak.h
  ${tape_dir}/speech_jtalk.cpp ${tape_dir}/speech_jtalk.h
  ${tape_dir}/speech_resampler.cpp ${tape_dir}/speech_resampler.h
  ${tape_dir}/speech_settings.cpp ${tape_dir}/speech_settings.h
  ${tape_dir}/speech_stream.cpp ${tape_dir}/speech_stream.h
  ${tape_dir}/speech_voice.cpp ${tape_dir}/speech_voice.h
  ${tape_dir}/speech_wave.cpp ${tape_dir}/speech_wave.h
  ${tape_dir}/speech_wave_writer.cpp ${tape_dir}/speech_wave_writer.h
  ${tape_dir}/tape_file.cpp ${tape_dir}/tape_file.h
  ${tape_dir}/tape_group.cpp ${tape_dir}/tape_group.h
  ${tape_dir}/tape_module.cpp ${tape_dir}/tape_module.h
  ${tape_dir}/tape_services.cpp ${tape_dir}/tape_services.h
  ${tape_dir}/tape_table.cpp ${tape_dir}/tape_table.h)
target_link_libraries(tarvelo_tape
  PUBLIC tarvelo_sound tarvelo_reading tarvelo_voice_data tarvelo_options tarvelo_common Trv4Res Qt6::Core Qt6::Widgets)
# espeak-ng's header only: the library is loaded when speech is set up (espeak_library.h).
target_include_directories(tarvelo_tape PRIVATE ${ESPEAKNG_INCLUDE_DIRS})
# For tests that look at espeak-ng's state themselves, in the library instance speech loads.
add_library(tarvelo_espeak INTERFACE)
target_link_libraries(tarvelo_espeak INTERFACE PkgConfig::ESPEAKNG)
set_target_properties(tarvelo_tape PROPERTIES POSITION_INDEPENDENT_CODE ON)
