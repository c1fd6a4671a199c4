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

# tarvelo_add_fuzzer(NAME SOURCES a.cpp ... LIBS lib ... CORPUS dir [RUNS n] [SIZE_CAP n FILL file])
# A libFuzzer target, built only with clang. CTest runs it over its seed corpus for a short,
# fixed number of runs so that every CI run exercises it; scripts/fuzz runs it for longer.
# SIZE_CAP: the size cap, in bytes, of the reader the target reads its input through (the value of
# the reader's constant). Its runs may then make inputs past the cap, beyond libFuzzer's default
# length of 4 KB, and the file FILL is repeated into two seeds, one of exactly the cap and one a
# byte past it, which CTest runs the target on as well ("NAME.cap").
function(tarvelo_add_fuzzer name)
  cmake_parse_arguments(F "" "CORPUS;RUNS;SIZE_CAP;FILL" "SOURCES;LIBS" ${ARGN})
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
  # The tests' shared helpers (tests/common), as the tests include them.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  set(limits -rss_limit_mb=2048 -malloc_limit_mb=512)
  set(max_len)
  set(seeds)
  if(F_SIZE_CAP)
    math(EXPR max_len "${F_SIZE_CAP} + 4096")
    set(seeds ${CMAKE_CURRENT_BINARY_DIR}/${name}.seeds)
    file(READ ${F_FILL} fill)
    string(LENGTH "${fill}" fill_length)
    math(EXPR repeats "${F_SIZE_CAP} / ${fill_length} + 1")
    string(REPEAT "${fill}" ${repeats} filled)
    set(cap_seeds)
    foreach(size ${F_SIZE_CAP} ${max_len})
      if(size EQUAL max_len)
        math(EXPR size "${F_SIZE_CAP} + 1")
      endif()
      set(seed ${seeds}/${size}-bytes)
      if(NOT EXISTS ${seed})
        string(SUBSTRING "${filled}${fill}" 0 ${size} bytes)
        file(WRITE ${seed} "${bytes}")
      endif()
      list(APPEND cap_seeds ${seed})
    endforeach()
    add_test(NAME ${name}.cap COMMAND ${name} ${limits} ${cap_seeds})
    set_tests_properties(${name}.cap PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_property(GLOBAL APPEND PROPERTY TARVELO_FUZZERS "${name}|${F_CORPUS}|${max_len}|${seeds}")
  # New inputs go to the first folder, a scratch one in the build tree; the seeds stay untouched.
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name}.corpus)
  file(MAKE_DIRECTORY ${scratch})
  set(max_len_flag)
  if(max_len)
    set(max_len_flag -max_len=${max_len})
  endif()
  add_test(NAME ${name}.smoke COMMAND ${name} -runs=${F_RUNS} -seed=1 ${limits} ${max_len_flag} ${scratch} ${F_CORPUS})
  set_tests_properties(${name}.smoke PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
