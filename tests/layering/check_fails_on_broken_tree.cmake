# Runs the layering check on broken_tree/, which breaks each rule once beside includes that
# are allowed, and expects it to fail naming exactly the bad lines.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/broken_tree
                        -P ${CMAKE_CURRENT_LIST_DIR}/../layering.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with bad includes:\n${report}")
endif()

set(expected
    "mystery/Thing.cpp: mystery/ holds C++ but has no layer"
    "engine/core/Thing.h:6: engine/ may not include player/"
    "framework/Record.cpp:4: framework/ (a game folder) may not include cameras/"
    "player/Officer.h:2: Detour outside engine/nav"
    "cameras/Role.cpp:3: SDL outside app/"
    "cameras/Role.cpp:5: cameras/ (a game folder) may not include render/"
    "services/Haptics.cpp:4: GL/ImGui outside render/: #include <epoxy/gl.h>"
    "services/Haptics.cpp:5: GL/ImGui outside render/: #include <imgui.h>"
    "services/Haptics.cpp:7: services/ (a game folder) may not include app/: #include \"../app/Window.h\""
    "autopilot/Bot.cpp:2: autopilot/ may not include render/"
    "render/Draw.cpp:4: render/ may not include app/"
    "app/Window.cpp:1: GL/ImGui outside render/: #include <GL/gl.h>")
set(missing "")
foreach(line IN LISTS expected)
  string(FIND "${report}" "${line}" at)
  if(at EQUAL -1)
    string(APPEND missing "  ${line}\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the check did not name:\n${missing}its report:\n${report}")
endif()

# Nothing else: the allowed includes, the harness folder and the build tree stay quiet.
list(LENGTH expected count)
if(NOT report MATCHES "Layering broken \\(${count} line\\(s\\)\\)")
  message(FATAL_ERROR "expected exactly ${count} bad lines, the check reported:\n${report}")
endif()
