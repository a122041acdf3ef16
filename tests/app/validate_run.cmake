# --validate finds what a run finds. The shipped content with one thing taken away fails
# validation with the very message the run stops on; the shipped content itself validates
# clean, and validating writes nothing to the player's data folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)

function(patrol expect_code out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_DATA_HOME= ${PATROL} ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "${expect_code}")
    message(FATAL_ERROR "patrol ${ARGN}: exit ${code}, expected ${expect_code}\n${out}\n${err}")
  endif()
  set(${out_var} "${out}${err}" PARENT_SCOPE)
endfunction()

# A copy of the shipped content with one text in one file replaced.
function(content_without name file from to)
  file(COPY ${ASSETS}/ DESTINATION ${WORK}/${name})
  file(READ ${WORK}/${name}/${file} text)
  string(REPLACE "${from}" "${to}" changed "${text}")
  if(changed STREQUAL text)
    message(FATAL_ERROR "${file} holds no ${from} to take away")
  endif()
  file(WRITE ${WORK}/${name}/${file} "${changed}")
endfunction()

patrol(0 sound --validate --assets ${ASSETS})
if(NOT sound MATCHES "0 problem\\(s\\)")
  message(FATAL_ERROR "the shipped content does not validate clean:\n${sound}")
endif()
file(GLOB written RELATIVE ${WORK}/home ${WORK}/home/*)
if(written)
  message(FATAL_ERROR "--validate wrote into the home folder: ${written}")
endif()

content_without(no_config Scenes/Game.json "\"config\": \"Configs/GameConfig\"" "\"config\": null")
content_without(no_factory Configs/GameConfig.json "\"_playerFactory\": \"Configs/PlayerFactory\""
                "\"_playerFactory\": null")
content_without(no_scenes scenes.json "\"Scenes/Game\"" "")

foreach(case IN ITEMS "no_config|no config" "no_factory|no player factory" "no_scenes|lists no scene")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 words)
  patrol(1 run --headless --frames 5 --data-dir ${WORK}/data --assets ${WORK}/${name})
  if(NOT run MATCHES "patrol: ([^\n]*${words}[^\n]*)")
    message(FATAL_ERROR "the run on ${name} did not stop saying '${words}':\n${run}")
  endif()
  set(reason "${CMAKE_MATCH_1}")
  patrol(1 validate --validate --assets ${WORK}/${name})
  string(FIND "${validate}" "${reason}" at)
  if(at LESS 0 OR NOT validate MATCHES "1 problem\\(s\\)")
    message(FATAL_ERROR "--validate on ${name} did not report what the run stopped on (${reason}):\n${validate}")
  endif()
endforeach()
