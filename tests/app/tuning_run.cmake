# --set on the real game: an arrest that takes far longer than the minute played leaves the
# autopilot with no arrest where the shipped tuning gives it one, and a bad override stops the
# run before it starts with exit 2 and one line naming it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(play name)
  execute_process(COMMAND ${PATROL} --headless --autopilot --seed 1 --frames 3600 --data-dir ${WORK}/${name}
                          --report ${WORK}/${name}.json ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the run ${name} exited ${code}\n${out}\n${err}")
  endif()
  file(READ ${WORK}/${name}.json report)
  string(JSON arrests GET "${report}" arrests)
  set(${name}_arrests ${arrests} PARENT_SCOPE)
endfunction()

play(shipped)
play(slow --set Configs/GameConfig._timeArrest=1000)
if(NOT shipped_arrests GREATER_EQUAL 1 OR NOT slow_arrests EQUAL 0)
  message(FATAL_ERROR "arrests: ${shipped_arrests} as shipped, ${slow_arrests} with a 1000 s arrest")
endif()

function(refused message)
  execute_process(COMMAND ${PATROL} --headless --frames 1 --data-dir ${WORK}/refused ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 2 OR NOT err STREQUAL "patrol: ${message}\n")
    message(FATAL_ERROR "${ARGN}: exit ${code}, said:\n${err}\nexpected exit 2 and:\npatrol: ${message}")
  endif()
endfunction()

refused("--set 'Configs/Nope._timeArrest=1': no asset \"Configs/Nope\" under the content root"
        --set Configs/Nope._timeArrest=1)
refused("--set 'Configs/GameConfig._timeAresst=1': Configs/GameConfig: field \"_timeAresst\": unknown field (did you mean \"_timeArrest\"?)"
        --set Configs/GameConfig._timeAresst=1)
refused("--set 'Configs/GameConfig._timeArrest=slow': Configs/GameConfig: field \"_timeArrest\": expected a number, got \"slow\""
        --set Configs/GameConfig._timeArrest=slow)
