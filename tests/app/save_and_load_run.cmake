# A day loaded from the save plays as the same day played on: two autopilot days in one
# launch, and one day then a second launch on the same folder that loads the save and plays
# day 2, end day 2 in the same state (hash), the same report entry for it and the same store.
# Two seeds, as a leak through the scene restart shows up in some seeds' days and not others.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# A day takes about 6 000 frames; the cap stops a bot that got stuck instead of waiting.
set(cap 40000)

function(play seed name days report)
  execute_process(COMMAND ${PATROL} --headless --autopilot --seed ${seed} --days ${days} --frames ${cap}
                          --data-dir ${WORK}/${seed}/${name} --report ${WORK}/${seed}/${report}.json
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the run ${seed}/${report} exited ${code}\n${out}\n${err}")
  endif()
endfunction()

function(store seed name var)
  execute_process(COMMAND ${PROBE} ${WORK}/${seed}/${name}/patrol.db RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the store of ${seed}/${name} could not be read: ${err}")
  endif()
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

macro(expect what)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "seed ${seed}: ${what}")
  endif()
endmacro()

foreach(seed 2 7)
  play(${seed} on 2 on)
  play(${seed} loaded 1 first)
  play(${seed} loaded 1 second)
  file(READ ${WORK}/${seed}/on.json on)
  file(READ ${WORK}/${seed}/second.json second)
  string(JSON days LENGTH "${on}" days)
  string(JSON loadedDays LENGTH "${second}" days)
  expect("the two-day run reported ${days} days" days EQUAL 2)
  expect("the second launch reported ${loadedDays} days" loadedDays EQUAL 1)
  string(JSON loadedDay GET "${second}" days 0 day)
  expect("the second launch played day ${loadedDay}, not day 2 from the save" loadedDay EQUAL 2)
  string(JSON hash GET "${on}" days 1 stateHash)
  string(JSON loadedHash GET "${second}" days 0 stateHash)
  expect("no state hash for day 2: '${hash}'" hash MATCHES "^[0-9a-f]+$" AND NOT hash STREQUAL "0000000000000000")
  expect("day 2 ended in ${hash} played on and in ${loadedHash} loaded from the save" hash STREQUAL loadedHash)
  # Every field of the day, frames and seconds included: the day's clock runs the same.
  string(JSON dayOn GET "${on}" days 1)
  string(JSON dayLoaded GET "${second}" days 0)
  expect("day 2 played on and loaded differ in the report:\n${dayOn}\n---\n${dayLoaded}" dayOn STREQUAL dayLoaded)
  store(${seed} on storeOn)
  store(${seed} loaded storeLoaded)
  expect("the stores differ after day 2:\n${storeOn}\n---\n${storeLoaded}" storeOn STREQUAL storeLoaded)
endforeach()
