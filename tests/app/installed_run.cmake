# Installs the game to a prefix, moves the prefix elsewhere, and starts it by name through
# PATH from a directory full of decoy content, as a desktop entry would: it must play from
# the content installed beside it, and from nothing else.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/staged
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "install failed (${code}):\n${out}\n${err}")
endif()
# Installed software gets copied and relocated; nothing may point back at where it was built.
set(prefix ${WORK}/elsewhere/prefix)
file(MAKE_DIRECTORY ${WORK}/elsewhere)
file(RENAME ${WORK}/staged ${prefix})
if(EXISTS ${prefix}/bin/patrol.assets)
  message(FATAL_ERROR "the build tree's content marker was installed")
endif()

# Content a path read against the current directory would find.
foreach(decoy assets share/patrol/assets)
  file(MAKE_DIRECTORY ${WORK}/cwd/${decoy})
  file(WRITE ${WORK}/cwd/${decoy}/scenes.json "[]\n")
endforeach()

function(run_by_name expect_code out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PATROL_ASSETS "PATH=${prefix}/bin:$ENV{PATH}"
                          patrol ${ARGN}
                  WORKING_DIRECTORY ${WORK}/cwd RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "${expect_code}")
    message(FATAL_ERROR "patrol ${ARGN}: exit ${code}, expected ${expect_code}\n${out}\n${err}")
  endif()
  set(${out_var} "${out}${err}" PARENT_SCOPE)
endfunction()

file(REAL_PATH ${prefix}/share/patrol/assets installed)
run_by_name(0 found --validate)
if(NOT found MATCHES "0 problem\\(s\\) in ${installed}\n")
  message(FATAL_ERROR "the installed patrol did not take its installed content ${installed}:\n${found}")
endif()
run_by_name(0 played --headless --frames 30 --data-dir ${WORK}/data)
if(NOT played MATCHES "frames played in total: 30")
  message(FATAL_ERROR "the installed patrol did not play its frames:\n${played}")
endif()

# Without its installed content it says so, rather than reaching for the source tree.
file(REMOVE ${prefix}/share/patrol/assets/scenes.json)
run_by_name(1 lost --headless --frames 5 --data-dir ${WORK}/data)
if(NOT lost MATCHES "cannot find the game content")
  message(FATAL_ERROR "without its content the installed patrol did not say so:\n${lost}")
endif()
