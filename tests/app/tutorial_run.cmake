# The tutorial on a first launch, as the issue's check runs it: two days of autopilot play
# from a fresh data folder finish "TutorialFirstDay" on day 1 and "TutorialUpgrade" on day 2
# at the first purchase, the store holds both as compact JSON in that order, and a second
# launch on the same folder shows no tutorial.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(play name)
  execute_process(COMMAND ${PATROL} --headless --autopilot --seed 1 ${ARGN} --data-dir ${WORK}/data
                          --report ${WORK}/${name}.json
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${name} run exited ${code}\n${out}\n${err}")
  endif()
  set(log "${out}${err}" PARENT_SCOPE)
endfunction()
macro(expect what)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${what}\n${report}")
  endif()
endmacro()

play(first --days 2)
file(READ ${WORK}/first.json report)
string(JSON days LENGTH "${report}" days)
expect("the first launch did not play two days" days EQUAL 2)

string(JSON finished LENGTH "${report}" tutorial finished)
expect("the first launch did not finish two tutorial nodes" finished EQUAL 2)
string(JSON node0 GET "${report}" tutorial finished 0 node)
string(JSON day0 GET "${report}" tutorial finished 0 day)
string(JSON node1 GET "${report}" tutorial finished 1 node)
string(JSON day1 GET "${report}" tutorial finished 1 day)
expect("TutorialFirstDay was not finished on day 1" node0 STREQUAL "TutorialFirstDay" AND day0 EQUAL 1)
expect("TutorialUpgrade was not finished on day 2" node1 STREQUAL "TutorialUpgrade" AND day1 EQUAL 2)
string(JSON stored GET "${report}" tutorial stored)
expect("the store does not hold both nodes as compact JSON in completion order"
       stored STREQUAL [[{"CompletedNodes":["TutorialFirstDay","TutorialUpgrade"]}]])

# The game's log says so, once each, first node first.
string(FIND "${log}" "Node with key: TutorialFirstDay completed" firstLine)
string(FIND "${log}" "Node with key: TutorialUpgrade completed" upgradeLine)
expect("the log does not say each node was completed, in order\n${log}"
       firstLine GREATER -1 AND upgradeLine GREATER firstLine)

# The first purchase of the run is the one that closed the tutorial: in the analytics the
# upgrade step and "tutorial_completed" come right before the first "upgrade".
file(STRINGS ${WORK}/data/analytics.jsonl events)
set(previous "")
set(beforePrevious "")
set(seen FALSE)
foreach(event IN LISTS events)
  string(JSON name GET "${event}" name)
  if(name STREQUAL "upgrade" AND NOT seen)
    set(seen TRUE)
    string(JSON step ERROR_VARIABLE none GET "${beforePrevious}" params step_name)
    expect("the first purchase did not close the tutorial: ${beforePrevious} / ${previous} / ${event}"
           previous MATCHES "\"tutorial_completed\"" AND step STREQUAL "upgrade")
  endif()
  set(beforePrevious "${previous}")
  set(previous "${event}")
endforeach()
expect("nothing was bought in two days" seen)
string(JSON bought GET "${report}" days 1 upgradesBought 0)
expect("the first purchase was not carrying capacity" bought STREQUAL "Stack")

# A second launch on the same folder: the tutorial says it is passed and shows nothing.
play(second --frames 300)
file(READ ${WORK}/second.json report)
expect("the second launch does not say the tutorial is passed\n${log}" log MATCHES "Tutorial passed")
expect("the second launch began a tutorial step\n${log}" NOT log MATCHES "Tutorial step")
string(JSON finished LENGTH "${report}" tutorial finished)
string(JSON running GET "${report}" tutorial running)
string(JSON arrow GET "${report}" tutorial arrowShown)
string(JSON stored GET "${report}" tutorial stored)
expect("the second launch played the tutorial" finished EQUAL 0 AND NOT running AND NOT arrow)
expect("the second launch changed the store"
       stored STREQUAL [[{"CompletedNodes":["TutorialFirstDay","TutorialUpgrade"]}]])
