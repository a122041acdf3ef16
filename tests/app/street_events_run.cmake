# Three working days of autopilot play on a first launch: the regions' criminals start each
# day on their street-event spots, their events start out of view, and the bot, catching
# criminals as it always does, comes near and so ends them. The report counts them per kind
# over the three days (with the bot buying upgrades, two days show only two kinds).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PATROL} --headless --autopilot --seed 1 --days 3 --data-dir ${WORK}/data
                        --report ${WORK}/report.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the autopilot run exited ${code}\n${out}\n${err}")
endif()
file(READ ${WORK}/report.json report)

set(started 0)
set(ended 0)
set(kinds 0)
foreach(kind Smokes DrawsGraffiti Fight StealsBag)
  string(JSON s ERROR_VARIABLE missing GET "${report}" streetEvents ${kind} started)
  if(missing)
    message(FATAL_ERROR "the report has no street events of kind ${kind}\n${report}")
  endif()
  string(JSON e GET "${report}" streetEvents ${kind} ended)
  if(e GREATER s)
    message(FATAL_ERROR "more ${kind} events ended (${e}) than started (${s})\n${report}")
  endif()
  math(EXPR started "${started} + ${s}")
  math(EXPR ended "${ended} + ${e}")
  if(e GREATER 0)
    math(EXPR kinds "${kinds} + 1")
  endif()
endforeach()
string(JSON arrests GET "${report}" arrests)
if(kinds LESS 3 OR arrests LESS 2)
  message(FATAL_ERROR "expected events of three kinds to start and end, got ${started} started, "
                      "${ended} ended (${kinds} kinds), ${arrests} arrests\n${report}")
endif()
