# The state a run ends in, by its hash: the same seed ends in the same state, and the
# joystick recorded while the autopilot plays, replayed as a timeline, ends there too.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(play name)
  execute_process(COMMAND ${PATROL} --headless --seed 7 --frames 2400 --data-dir ${WORK}/${name}
                          --report ${WORK}/${name}.json ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the run ${name} exited ${code}\n${out}\n${err}")
  endif()
  file(READ ${WORK}/${name}.json report)
  string(JSON hash GET "${report}" stateHash)
  string(JSON arrests GET "${report}" arrests)
  set(${name}_hash ${hash} PARENT_SCOPE)
  set(${name}_arrests ${arrests} PARENT_SCOPE)
endfunction()

play(first --autopilot --record ${WORK}/first.txt)
play(again --autopilot)
play(replay --input ${WORK}/first.txt)
if(NOT first_hash MATCHES "^[0-9a-f]+$" OR first_hash STREQUAL "0000000000000000")
  message(FATAL_ERROR "no state hash in the report: '${first_hash}'")
endif()
if(NOT first_arrests GREATER_EQUAL 1)
  message(FATAL_ERROR "the autopilot made no arrest, so the runs show little")
endif()
if(NOT again_hash STREQUAL first_hash)
  message(FATAL_ERROR "the same seed ended in another state: ${first_hash} then ${again_hash}")
endif()
if(NOT replay_hash STREQUAL first_hash)
  message(FATAL_ERROR "the replayed recording ended in another state: ${first_hash} played, ${replay_hash} replayed")
endif()
