# Most of a minute of autopilot play on a first launch (a fresh data folder): the bot arrests
# criminals of Getto1 (whoever it still leads away is of Getto1, and a full stack says "MAX"),
# Getto's crime rate is lower than at the start, and the pointer has left the arrested
# criminals for one still at large. A second run with the same seed plays the same. Whether he
# is carrying at the end depends on when the bot buys its upgrades and where Getto1's
# criminals start (together on its street-event spots), so what he carries is read, not
# required.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(play name)
  execute_process(COMMAND ${PATROL} --headless --autopilot --seed 1 --frames 3000 --data-dir ${WORK}/${name}
                          --report ${WORK}/${name}.json
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the autopilot run exited ${code}\n${out}\n${err}")
  endif()
endfunction()

play(first)
file(READ ${WORK}/first.json report)
macro(expect what)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${what}\n${report}")
  endif()
endmacro()

string(JSON arrests GET "${report}" arrests)
expect("no arrest in one minute" arrests GREATER_EQUAL 1)

string(JSON count GET "${report}" officer stack count)
string(JSON capacity GET "${report}" officer stack capacity)
string(JSON label GET "${report}" officer stack label)
if(count EQUAL capacity)
  expect("a full stack does not say MAX" label STREQUAL "MAX")
endif()
set(carriedIds "")
if(count GREATER 0)
  math(EXPR lastItem "${count} - 1")
  foreach(i RANGE ${lastItem})
    string(JSON carriedRegion GET "${report}" officer stack items ${i} region)
    string(JSON carriedId GET "${report}" officer stack items ${i} id)
    expect("a carried criminal is not of Getto1" carriedRegion STREQUAL "Getto1")
    list(APPEND carriedIds ${carriedId})
  endforeach()
endif()

string(JSON start GET "${report}" crimeRates Getto start)
string(JSON current GET "${report}" crimeRates Getto current)
string(JSON saved GET "${report}" crimeRates Getto saved)
expect("Getto's crime rate did not fall" current LESS start AND saved EQUAL current)

string(JSON targets LENGTH "${report}" pointer targets)
string(JSON pointed GET "${report}" pointer target id)
math(EXPR last "${targets} - 1")
string(JSON lastTarget GET "${report}" pointer targets ${last} id)
expect("the pointer never took a second target" targets GREATER_EQUAL 2)
list(FIND carriedIds "${pointed}" pointsAtCarried)
expect("the pointer still leads to an arrested criminal" pointsAtCarried EQUAL -1 AND lastTarget EQUAL pointed)

string(JSON open GET "${report}" regionsOpen)
expect("Getto1 is not open" open MATCHES "Getto1")

# Same seed, same build: the same minute, but for the data folder it names.
play(second)
file(READ ${WORK}/second.json again)
string(JSON report REMOVE "${report}" analytics)
string(JSON again REMOVE "${again}" analytics)
expect("a second run with the same seed played differently:\n${again}" report STREQUAL again)
