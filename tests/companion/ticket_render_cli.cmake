# ticket_render_cli.cmake: ticket-render refuses a pixel ratio outside Tarvelo's scales and numbers that are none before drawing,
# repeats long input from a plug-in only as a short excerpt, and refuses a ticket too costly to draw.
#   cmake -DTOOL=<ticket-render> -DSAMPLES=<samples/plugins> -DWORK=<scratch folder> -P ticket_render_cli.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TarveloExpectExit.cmake)

foreach(ratio inf 1e300 nan -1 0 0.4 4.1 1000 two)
  expect_refusal(2 "--ratio takes a number from 0.5 to 4, the scales Tarvelo draws at, not \"${ratio}\"" ${WORK}/out.png
    ${SAMPLES}/plain.4SP ${WORK}/out.png --ratio ${ratio})
endforeach()

# The numbers of a ticket are whole numbers; anything else is refused, not drawn as 0.
foreach(case "route;x" "ticket;1.5" "position;1e3" "company;-")
  list(GET case 0 option)
  list(GET case 1 value)
  expect_refusal(2 "--${option} takes a whole number, not \"${value}\"" ${WORK}/out.png
    ${SAMPLES}/plain.4SP ${WORK}/out.png --${option} ${value})
endforeach()
expect_exit(0 ${SAMPLES}/plain.4SP ${WORK}/out.png --company -1 --route 301)
file(REMOVE ${WORK}/out.png)

# The picture's size, from its PNG header: width and height after the 16 bytes before them.
foreach(case "0.5;00000064" "2;00000190" "4;00000320")
  list(GET case 0 ratio)
  list(GET case 1 width)
  expect_exit(0 ${SAMPLES}/plain.4SP ${WORK}/out.png --ratio ${ratio})
  file(READ ${WORK}/out.png header OFFSET 16 LIMIT 4 HEX)
  if(NOT header STREQUAL width)
    message(FATAL_ERROR "--ratio ${ratio} drew a picture ${header} pixels wide, not ${width}")
  endif()
  file(REMOVE ${WORK}/out.png)
endforeach()

string(REPEAT "x" 100000 name)
file(WRITE ${WORK}/long.4SP "[ticket]\nformat = 1\nwidth = 100\nheight = 50\n[${name}]\n")
string(REPEAT "x" 40 start)
expect_refusal(1 "long.4SP:5: unknown section \\[${start}…\\(100000 characters\\)\\]" "" ${WORK}/long.4SP)
string(REPEAT "x" 41 more)
if(last_err MATCHES "${more}")
  message(FATAL_ERROR "a long section name is not cut to an excerpt: ${last_err}")
endif()

# A ticket that could take too long to draw is refused at its costliest element, drawn or not.
string(REPEAT "[text]\nx = 0\ny = 0\nwidth = 200\nheight = 10\ntext = {stop}\nrotation = 30\n" 3 texts)
file(WRITE ${WORK}/slow.4SP "[ticket]\nformat = 1\nwidth = 200\nheight = 100\n${texts}")
foreach(out "" ${WORK}/slow.png)
  expect_refusal(1 "slow.4SP:5: this ticket could take about 47 ms to draw, more than the 40 ms a ticket may; this \\[text\\] alone about 15 ms"
    "${out}" ${WORK}/slow.4SP ${out})
endforeach()
