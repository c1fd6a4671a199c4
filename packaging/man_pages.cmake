# man_pages.cmake: the manual pages of the installed programs, made at build time by help2man from
# each program's --help, so that a page says what its program says; a page's NAME line is its row
# here, and packaging/man/<program>.h2m (or tool.h2m) adds what --help leaves out.
find_program(HELP2MAN help2man REQUIRED)
set(man_pages
  tarvelo "fare display simulator of a Japanese pay-on-exit bus"
  hy3tool "pack route CSVs into Tarvelo's fare data files and dump them back"
  tarvelo-ctl "drive the console of a running Tarvelo from the command line"
  tarvelo-say "speak Tarvelo's announcements or print their readings"
  ticket-render "check a Tarvelo ticket plug-in and draw its ticket"
  tarvelo-route "edit a Tarvelo route: its fares, announcements and readings")
set(man_dir ${CMAKE_BINARY_DIR}/share/man/man1)
set(man_files)
while(man_pages)
  list(POP_FRONT man_pages program name)
  set(include ${CMAKE_CURRENT_SOURCE_DIR}/man/tool.h2m)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/man/${program}.h2m)
    set(include ${CMAKE_CURRENT_SOURCE_DIR}/man/${program}.h2m)
  endif()
  # The programs write their Japanese texts as the locale asks, help2man reads them in it.
  add_custom_command(OUTPUT ${man_dir}/${program}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            ${HELP2MAN} --no-info --locale=C.UTF-8 --version-string=${PROJECT_VERSION} --name=${name}
            --include=${include} --output=${man_dir}/${program}.1 $<TARGET_FILE:${program}>
    COMMAND ${GZIP} -9nf ${man_dir}/${program}.1
    DEPENDS ${program} ${include}
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  list(APPEND man_files ${man_dir}/${program}.1.gz)
endwhile()
add_custom_target(tarvelo_man_pages ALL DEPENDS ${man_files})
install(FILES ${man_files} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
