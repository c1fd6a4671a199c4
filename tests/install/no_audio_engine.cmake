# no_audio_engine.cmake: programs copied with the companion library where the audio engine module
# is not. tarvelo starts and shows both windows without ever asking for it (a start plays nothing),
# and tarvelo-say, which needs it to speak, ends with its message instead of crashing.
#   cmake -DTARVELO=<tarvelo> -DSAY=<tarvelo-say> -DCOMPANION=<libTrv4Res.so> -DSAMPLES=<build/bin/samples> -DWORK=<scratch> -P no_audio_engine.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
file(COPY ${TARVELO} ${SAY} ${COMPANION} DESTINATION ${WORK})
get_filename_component(tarvelo ${TARVELO} NAME)
get_filename_component(say ${SAY} NAME)
set(user_env ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/home/.config)

execute_process(COMMAND ${user_env} ${WORK}/${tarvelo} --exit-when-shown WORKING_DIRECTORY ${SAMPLES} TIMEOUT 60
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR err MATCHES "audio engine")
  message(FATAL_ERROR "tarvelo without the audio engine: ${rc}\n${out}${err}")
endif()

execute_process(COMMAND ${user_env} ${WORK}/${say} --engine espeak 次は TIMEOUT 60
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "audio engine" OR NOT err MATCHES "no audio output")
  message(FATAL_ERROR "tarvelo-say without the audio engine: ${rc}\n${out}${err}")
endif()
