# tape.cmake: the announcement module mdlM_Tape, in the library tarvelo_tape.
set(tape_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(tarvelo_tape STATIC
  ${tape_dir}/tape_file.cpp ${tape_dir}/tape_file.h
  ${tape_dir}/tape_group.cpp ${tape_dir}/tape_group.h
  ${tape_dir}/tape_module.cpp ${tape_dir}/tape_module.h
  ${tape_dir}/tape_services.cpp ${tape_dir}/tape_services.h
  ${tape_dir}/tape_table.cpp ${tape_dir}/tape_table.h)
target_link_libraries(tarvelo_tape
  PUBLIC tarvelo_speech tarvelo_sound tarvelo_reading tarvelo_options tarvelo_common Trv4Res Qt6::Core Qt6::Widgets)
set_target_properties(tarvelo_tape PROPERTIES POSITION_INDEPENDENT_CODE ON)
