# deb_starts.cmake: the package unpacked into a scratch root (dpkg -x) holds its files where a
# desktop looks for them, names the Debian packages it needs, and its programs run from there:
# the menu entry's program in the menu entry's folder, finding their library and data under that
# root and nothing of the build tree.
#   cmake -DPACKAGE_DIR=<folder of the .deb> -DSOURCE_DIR=<source tree> -DWORK=<scratch> -P deb_starts.cmake
file(GLOB deb ${PACKAGE_DIR}/*.deb)
set(root ${WORK}/root)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${root} ${WORK}/home)
# A fresh user: no settings of the developer's, no library path leading into the build tree.
set(user_env ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/home/.config)

# Runs a command that must succeed; what it printed is left in `out`, its complaints in `err`.
function(must_succeed what)
  execute_process(${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: ${rc}\n${stdout}${stderr}")
  endif()
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

# Each of the packages `needed` is named in the control field `field` of the package.
function(names_packages field)
  must_succeed("dpkg-deb -f" COMMAND dpkg-deb -f ${deb} ${field})
  foreach(needed ${ARGN})
    if(NOT out MATCHES "(^|, )${needed}( |,|\n|$)")
      message(FATAL_ERROR "the package's ${field} does not name ${needed}: ${out}")
    endif()
  endforeach()
endfunction()
names_packages(Depends libqt6widgets6 libqt6dbus6 libsdl2-mixer-2.0-0 libfluidsynth3 libespeak-ng1 libzint2.11
               fonts-ipafont-gothic fonts-ipafont-mincho open-jtalk open-jtalk-mecab-naist-jdic)
# An X font package may only be recommended; the strip falls back to the IPA faces without it.
names_packages(Recommends xfonts-shinonome)

must_succeed("dpkg -x" COMMAND dpkg -x ${deb} ${root})
set(samples usr/share/tarvelo/samples)
set(audio usr/lib/tarvelo/libtarvelo_audio.so)
foreach(f usr/bin/tarvelo usr/bin/hy3tool usr/bin/tarvelo-say usr/bin/ticket-render usr/bin/tarvelo-ctl usr/bin/tarvelo-route
          ${samples}/1.hy3 ${samples}/1tp.csv ${samples}/25.hy3 ${samples}/25tp.csv ${samples}/301.hy3
          ${samples}/301tp.csv ${samples}/1lcd.csv ${samples}/25lcd.csv ${samples}/301lcd.csv
          ${samples}/readings.csv ${samples}/plugins/plain.4SP
          ${samples}/plugins/dated.4SP ${samples}/plugins/barcode.4SP
          usr/share/icons/hicolor/16x16/apps/tarvelo.png usr/share/icons/hicolor/48x48/apps/tarvelo.png
          usr/share/icons/hicolor/256x256/apps/tarvelo.png usr/share/applications/tarvelo.desktop ${audio}
          usr/share/icons/hicolor/48x48/apps/tarvelo-route.png usr/share/applications/tarvelo-route.desktop
          usr/share/metainfo/org.tarvelo.Tarvelo.metainfo.xml usr/share/doc/tarvelo/copyright
          usr/share/doc/tarvelo/changelog.Debian.gz usr/share/lintian/overrides/tarvelo)
  if(NOT EXISTS ${root}/${f})
    message(FATAL_ERROR "the package has no ${f}")
  endif()
endforeach()

# The menu entry: the installed program, started in the installed samples' folder.
set(entry ${root}/usr/share/applications/tarvelo.desktop)
must_succeed("desktop-file-validate" COMMAND desktop-file-validate ${entry})
file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} path REGEX "^Path=")
if(NOT exec STREQUAL [[Exec="/usr/bin/tarvelo"]] OR NOT path STREQUAL "Path=/${samples}")
  message(FATAL_ERROR "the menu entry starts ${exec} in ${path}")
endif()
# The route editor's entry opens the file it is given, in the same folder.
set(entry ${root}/usr/share/applications/tarvelo-route.desktop)
must_succeed("desktop-file-validate" COMMAND desktop-file-validate ${entry})
file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} name ENCODING UTF-8 REGEX "^Name\\[ja\\]=")
if(NOT exec STREQUAL [[Exec="/usr/bin/tarvelo-route" %f]] OR NOT name STREQUAL "Name[ja]=路線データ編集")
  message(FATAL_ERROR "the route editor's menu entry starts ${exec}, named ${name}")
endif()

# The software centre's description validates with the menu entry and icons it names.
must_succeed("appstreamcli validate-tree" COMMAND appstreamcli validate-tree --no-net --strict ${root})

# The changelog's newest entry is the package's version, so that the two cannot drift apart.
must_succeed("gzip -dc" COMMAND gzip -dc ${root}/usr/share/doc/tarvelo/changelog.Debian.gz
  OUTPUT_FILE ${WORK}/changelog)
must_succeed("dpkg-parsechangelog" COMMAND dpkg-parsechangelog -l ${WORK}/changelog -S Version)
set(changelog_version "${out}")
must_succeed("dpkg-deb -f" COMMAND dpkg-deb -f ${deb} Version)
if(NOT changelog_version STREQUAL out)
  message(FATAL_ERROR "the changelog's newest entry is ${changelog_version}, the package is ${out}")
endif()

# Every program has its manual page where man finds it, naming the program and its options,
# and man reads each page without a warning.
foreach(program tarvelo hy3tool tarvelo-say ticket-render tarvelo-ctl tarvelo-route)
  must_succeed("man ${program}" COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
    man --warnings -M ${root}/usr/share/man ${program})
  if(NOT out MATCHES "NAME\n +${program} +- +[a-z]" OR NOT out MATCHES "--help" OR NOT err STREQUAL "")
    message(FATAL_ERROR "man ${program}:\n${out}${err}")
  endif()
endforeach()

# Each program finds the companion library in the package, beside no build tree.
foreach(program tarvelo hy3tool tarvelo-say ticket-render tarvelo-ctl tarvelo-route)
  must_succeed("ldd ${program}" COMMAND ldd ${root}/usr/bin/${program})
  if(out MATCHES "not found")
    message(FATAL_ERROR "${program} misses a library:\n${out}")
  endif()
  string(REGEX MATCH "libTrv4Res.so => [^ ]+" library "${out}")
  string(FIND "${library}" "libTrv4Res.so => ${root}/" inside)
  if(library AND NOT inside EQUAL 0)
    message(FATAL_ERROR "${program} takes its library from outside the package: ${library}")
  endif()
endforeach()

# The audio engine, which the programs load at their first sound, has every library it needs,
# and the installed programs find it: speaking opens the audio output through it.
must_succeed("ldd ${audio}" COMMAND ldd ${root}/${audio})
if(out MATCHES "not found")
  message(FATAL_ERROR "the audio engine misses a library:\n${out}")
endif()
must_succeed("tarvelo-say speaking" COMMAND ${user_env} ${root}/usr/bin/tarvelo-say --engine espeak 次は)

must_succeed("the installed tarvelo" COMMAND ${user_env} ${root}/usr/bin/tarvelo --exit-when-shown
  WORKING_DIRECTORY ${root}/${samples})

# The sample routes are the packed CSVs of the source tree, byte for byte.
must_succeed("hy3tool dump" COMMAND ${user_env} ${root}/usr/bin/hy3tool dump ${root}/${samples}/301.hy3
  OUTPUT_FILE ${WORK}/301.csv)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE_DIR}/samples/301.csv ${WORK}/301.csv
  RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the packaged route 301 is not samples/301.csv")
endif()

must_succeed("ticket-render" COMMAND ${user_env} ${root}/usr/bin/ticket-render
  ${root}/${samples}/plugins/barcode.4SP ${WORK}/barcode.png)
if(NOT EXISTS ${WORK}/barcode.png)
  message(FATAL_ERROR "ticket-render drew nothing")
endif()

# The voice, when the build had it, is found under the root: Open JTalk reads with it.
if(EXISTS ${root}/usr/share/tarvelo/voice/mei/mei_normal.htsvoice)
  must_succeed("tarvelo-say with Mei" COMMAND ${user_env} ${root}/usr/bin/tarvelo-say --engine jtalk
    --reading 次は、終点です。)
  if(NOT out MATCHES "シュウテン")
    message(FATAL_ERROR "Open JTalk read: ${out}")
  endif()
else()
  message(STATUS "the package has no Mei voice (TARVELO_NO_VOICE): its reading is not tried")
endif()
