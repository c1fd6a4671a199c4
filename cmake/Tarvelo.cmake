# Tarvelo.cmake: small helpers every subsystem uses to declare its tests, benchmarks and fuzzers.

# tarvelo_add_test(NAME [SESSION_BUS] SOURCES a.cpp ... LIBS lib ... [ENV VAR=value ...] [SCALES f ...])
# A GoogleTest executable whose cases CTest lists one by one; windows run offscreen, in the
# environment given besides (e.g. QT_SCALE_FACTOR=2 for a scaled screen). With SESSION_BUS
# every case runs on a D-Bus session bus of its own (dbus-run-session). With SCALES every case
# runs once per scale factor, on a screen scaled by it (QT_SCALE_FACTOR), as "x<f>.<case>".
function(tarvelo_add_test name)
  cmake_parse_arguments(T "SESSION_BUS" "" "SOURCES;LIBS;ENV;SCALES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tarvelo_testmain GTest::gtest GTest::gmock)
  set(bus)
  if(T_SESSION_BUS)
    find_program(DBUS_RUN_SESSION dbus-run-session REQUIRED)
    set(bus ${DBUS_RUN_SESSION} --)
  endif()
  # gtest_discover_tests splits a list-valued ENVIRONMENT property, so the environment is set
  # by running the binary through "cmake -E env", for discovery and for every case alike.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
    ${bus} ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy TARVELO_SOURCE_DIR=${CMAKE_SOURCE_DIR} ${T_ENV})
  # Test names as the tests name them: CTest would otherwise append each parameter's printout,
  # for a struct a dump of its bytes, pointers included, which changes from build to build.
  if(NOT T_SCALES)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
  foreach(scale ${T_SCALES})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_PREFIX "x${scale}."
      PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=${scale}")
  endforeach()
endfunction()

# tarvelo_add_bench(NAME [WINDOWS] SOURCES a.cpp ... LIBS lib ...)
# WINDOWS: the benchmark has no main of its own and runs in an offscreen application.
function(tarvelo_add_bench name)
  cmake_parse_arguments(B "WINDOWS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  if(B_WINDOWS)
    target_link_libraries(${name} PRIVATE tarvelo_benchmain)
  endif()
endfunction()

# tarvelo_add_fuzzer(NAME SOURCES a.cpp ... LIBS lib ... CORPUS dir [RUNS n] [MAX_LEN n [FILL file]])
# A libFuzzer target, built only with clang. CTest runs it over its seed corpus for a short,
# fixed number of runs so that every CI run exercises it; scripts/fuzz runs it for longer.
# MAX_LEN: the longest input the runs make (libFuzzer's -max_len), for a reader whose size cap lies
# beyond the default of 4 KB. FILL: a file repeated into a seed of MAX_LEN bytes, so that even the
# short run starts past the cap and its mutations, cutting it, land on both sides of it.
function(tarvelo_add_fuzzer name)
  cmake_parse_arguments(F "" "CORPUS;RUNS;MAX_LEN;FILL" "SOURCES;LIBS" ${ARGN})
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  if(NOT F_RUNS)
    set(F_RUNS 20000)
  endif()
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set(max_len)
  set(seeds)
  if(F_MAX_LEN)
    set(max_len -max_len=${F_MAX_LEN})
  endif()
  if(F_MAX_LEN AND F_FILL)
    set(seeds ${CMAKE_CURRENT_BINARY_DIR}/${name}.seeds)
    set(seed ${seeds}/filled-to-${F_MAX_LEN})
    if(NOT EXISTS ${seed})
      file(READ ${F_FILL} fill)
      string(LENGTH "${fill}" fill_length)
      math(EXPR repeats "${F_MAX_LEN} / ${fill_length} + 1")
      string(REPEAT "${fill}" ${repeats} filled)
      string(SUBSTRING "${filled}" 0 ${F_MAX_LEN} filled)
      file(WRITE ${seed} "${filled}")
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY TARVELO_FUZZERS "${name}|${F_CORPUS}|${F_MAX_LEN}|${seeds}")
  # New inputs go to the first folder, a scratch one in the build tree; the seeds stay untouched.
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name}.corpus)
  file(MAKE_DIRECTORY ${scratch})
  add_test(NAME ${name}.smoke
    COMMAND ${name} -runs=${F_RUNS} -seed=1 -rss_limit_mb=2048 -malloc_limit_mb=512 ${max_len} ${scratch} ${F_CORPUS}
      ${seeds})
  set_tests_properties(${name}.smoke PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
