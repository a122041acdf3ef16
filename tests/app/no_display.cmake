# Without a display the window would be drawn where nobody sees it, forever: the game says
# how to get the window or the headless run and exits 1, and --has-window answers no.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/runtime)

# No X, no Wayland (an empty runtime folder hides a session's default socket), no driver asked for.
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                XDG_RUNTIME_DIR=${WORK}/runtime)

function(run expect_code out_var)
  # The limit only stops a run that would otherwise never end.
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code STREQUAL "${expect_code}")
    message(FATAL_ERROR "${ARGN}: exit ${code}, expected ${expect_code}\n${out}\n${err}")
  endif()
  set(${out_var} "${out}${err}" PARENT_SCOPE)
endfunction()

run(1 told ${no_display} ${PATROL} --data-dir ${WORK}/data)
foreach(hint "no display found" "xvfb-run -a patrol" "patrol --headless")
  string(FIND "${told}" "${hint}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "without a display patrol did not say \"${hint}\":\n${told}")
  endif()
endforeach()
run(1 probe ${no_display} ${PATROL} --has-window)

# Asked for by name, the offscreen driver is a choice (screenshots, tests), not a fallback.
run(0 asked ${no_display} SDL_VIDEODRIVER=offscreen ${PATROL} --has-window)
run(0 headless ${no_display} ${PATROL} --headless --frames 5 --data-dir ${WORK}/data)
