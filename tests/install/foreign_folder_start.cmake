# foreign_folder_start.cmake: the program in the build tree started in a folder that holds files named
# like the libraries it needs, as any folder of downloads may, loads its own libraries all the same.
#   cmake -DPROGRAM=<tarvelo> -DWORK=<scratch> -P foreign_folder_start.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(name libkakasi.so.2 libQt6Core.so.6 libTrv4Res.so)
  file(WRITE ${WORK}/${name} "")
endforeach()
execute_process(COMMAND ${PROGRAM} --help WORKING_DIRECTORY ${WORK} TIMEOUT 60
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Usage: tarvelo")
  message(FATAL_ERROR "tarvelo --help in a folder of look-alike libraries: ${rc}\n${out}${err}")
endif()
