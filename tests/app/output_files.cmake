# Every file the binary is asked to write (--report, --record, --screenshot) either is
# written whole or fails the run with exit 1 and a message naming it: a full disk (/dev/full)
# or a folder that is not there must never end in exit 0 with nothing written.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_VIDEODRIVER} offscreen)

function(expect_refused file why)
  execute_process(COMMAND ${PATROL} --frames 3 --data-dir ${WORK}/data ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "1" OR NOT err MATCHES "${file}" OR NOT err MATCHES "${why}")
    message(FATAL_ERROR "patrol ${ARGN}: exit ${code}, expected 1 naming ${file} (${why})\n${out}\n${err}")
  endif()
  if(out MATCHES "written")
    message(FATAL_ERROR "patrol ${ARGN} claims a file was written:\n${out}")
  endif()
endfunction()

set(full "No space left on device")
set(missing "No such file or directory")
expect_refused(/dev/full ${full} --headless --report /dev/full)
expect_refused(${WORK}/missing/report.json ${missing} --headless --report ${WORK}/missing/report.json)
expect_refused(/dev/full ${full} --headless --record /dev/full)
expect_refused(${WORK}/missing/walk.txt ${missing} --headless --record ${WORK}/missing/walk.txt)
if(DESKTOP)
  expect_refused(/dev/full ${full} --screenshot /dev/full)
  expect_refused(${WORK}/missing/shot.png ${missing} --screenshot ${WORK}/missing/shot.png)
endif()
