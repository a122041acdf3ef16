# The window without a sound device (a container, CI): the game plays on silently, and says
# so once when asked to be verbose.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} no-such-sound-driver)
execute_process(COMMAND ${PATROL} --verbose --frames 20 --screenshot ${WORK}/shot.png --data-dir ${WORK}/data
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/shot.png)
  message(FATAL_ERROR "no sound device stopped the game (exit ${code}):\n${out}\n${err}")
endif()
string(REGEX MATCHALL "plays silently" said "${out}${err}")
list(LENGTH said times)
if(NOT times EQUAL 1)
  message(FATAL_ERROR "expected one line saying the game plays silently, got ${times}:\n${out}\n${err}")
endif()
