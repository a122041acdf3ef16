# Most of a minute of autopilot play on a first launch (a fresh data folder): the bot arrests
# criminals of Getto1 (the tutorial's first one among them) and leads them away, a full stack
# of one reading "MAX", Getto's crime rate is lower than at the start, and the pointer has left
# the felled criminals for one still at large. A second run with the same seed plays the same.
# Getto1's criminals start together on its street-event spots and the tutorial's first one
# falls to one blow, so what the stack holds at the end depends on both: any moment will do.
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
expect("the stack holds more than it can" count LESS_EQUAL capacity AND capacity EQUAL 1)
if(count EQUAL 1)
  expect("a full stack of one does not read MAX" label STREQUAL "MAX")
  string(JSON carriedRegion GET "${report}" officer stack items 0 region)
  string(JSON carriedId GET "${report}" officer stack items 0 id)
  expect("the carried criminal is not of Getto1" carriedRegion STREQUAL "Getto1")
endif()
# Every criminal struck was one of Getto1's, the only region open on the first day.
string(JSON blows LENGTH "${report}" blows list)
expect("no blow landed" blows GREATER_EQUAL 1)
math(EXPR lastBlow "${blows} - 1")
set(felled "")
foreach(i RANGE ${lastBlow})
  string(JSON name GET "${report}" blows list ${i} criminal)
  string(JSON id GET "${report}" blows list ${i} id)
  string(JSON hpAfter GET "${report}" blows list ${i} hpAfter)
  expect("a blow landed on ${name}, not on a criminal of Getto1" name STREQUAL "Criminal Getto1")
  if(hpAfter LESS_EQUAL 0)
    list(APPEND felled ${id})
  endif()
endforeach()

string(JSON start GET "${report}" crimeRates Getto start)
string(JSON current GET "${report}" crimeRates Getto current)
string(JSON saved GET "${report}" crimeRates Getto saved)
expect("Getto's crime rate did not fall" current LESS start AND saved EQUAL current)

string(JSON targets LENGTH "${report}" pointer targets)
string(JSON pointed GET "${report}" pointer target id)
math(EXPR last "${targets} - 1")
string(JSON lastTarget GET "${report}" pointer targets ${last} id)
expect("the pointer never took a second target" targets GREATER_EQUAL 2)
list(FIND felled ${pointed} pointedFelled)
expect("the pointer still leads to a felled criminal" pointedFelled EQUAL -1 AND lastTarget EQUAL pointed)

string(JSON open GET "${report}" regionsOpen)
expect("Getto1 is not open" open MATCHES "Getto1")

# Same seed, same build: the same minute, but for the data folder it names.
play(second)
file(READ ${WORK}/second.json again)
string(JSON report REMOVE "${report}" analytics)
string(JSON again REMOVE "${again}" analytics)
expect("a second run with the same seed played differently:\n${again}" report STREQUAL again)
