# Fails when a file includes a header from a layer above its own, or a third-party header
# outside its seam, naming each offending line as file:line. Run as
#   cmake -DROOT=<source tree> -P layering.cmake
#
# Arrows only point down:
#   engine/        includes only engine/
#   framework/     includes engine/ and framework/ (the game's types reach it as declarations)
#   game folders   include engine/ and the game folders
#   autopilot/     reads the game
#   render/        reads the game; never app/
#   app/           assembles everything
# Only render/ includes GL or ImGui, only app/ includes SDL, only engine/nav includes Detour.
# Every top-level folder holding C++ must have a layer here, so a new folder is never
# silently left out.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "layering: pass -DROOT=<source tree>")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(game_folders framework fsm player criminals station city events ui cameras tutorial services)
# Folders that only build and test the layers above; they may include anything.
set(harness_folders tests bench fuzz tools)

# Project folders each layer may include (its own folder is always allowed).
set(allowed_engine engine)
set(allowed_framework engine framework)
set(allowed_game engine ${game_folders})
set(allowed_autopilot engine ${game_folders} autopilot)
set(allowed_render engine ${game_folders} autopilot render)
set(allowed_app engine ${game_folders} autopilot render app)
set(layers engine ${game_folders} autopilot render app)

function(allowed_for layer out)
  if(layer STREQUAL "framework")
    set(${out} ${allowed_framework} PARENT_SCOPE)
  elseif(layer IN_LIST game_folders)
    set(${out} ${allowed_game} PARENT_SCOPE)
  else()
    set(${out} ${allowed_${layer}} PARENT_SCOPE)
  endif()
endfunction()

set(failures "")
set(failure_count 0)
macro(fail where what)
  string(APPEND failures "  ${where}: ${what}\n")
  math(EXPR failure_count "${failure_count} + 1")
endmacro()

# Top-level folders of the tree (hidden ones and build trees are not sources).
file(GLOB top_entries LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")
set(project_folders "")
foreach(entry IN LISTS top_entries)
  if(IS_DIRECTORY "${ROOT}/${entry}" AND NOT entry MATCHES "^\\." AND NOT EXISTS "${ROOT}/${entry}/CMakeCache.txt")
    list(APPEND project_folders "${entry}")
  endif()
endforeach()

foreach(folder IN LISTS project_folders)
  if(folder IN_LIST layers OR folder IN_LIST harness_folders)
    continue()
  endif()
  file(GLOB_RECURSE stray RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp"
       "${ROOT}/${folder}/*.cpp")
  if(stray)
    list(GET stray 0 first)
    fail("${first}" "${folder}/ holds C++ but has no layer; add it to tests/layering.cmake")
  endif()
endforeach()

# Reads a file as a list of its lines, empty ones kept, so that an index is a line number.
# List syntax would eat semicolons, backslashes and brackets, so they are swapped out first.
function(read_lines file out)
  file(READ "${file}" text)
  string(REPLACE "\\" "<bs>" text "${text}")
  string(REPLACE ";" "<sc>" text "${text}")
  string(REPLACE "[" "<lb>" text "${text}")
  string(REPLACE "]" "<rb>" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(restore_line line out)
  string(REPLACE "<bs>" "\\" line "${line}")
  string(REPLACE "<sc>" ";" line "${line}")
  string(REPLACE "<lb>" "[" line "${line}")
  string(REPLACE "<rb>" "]" line "${line}")
  string(STRIP "${line}" line)
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS layers)
  if(NOT IS_DIRECTORY "${ROOT}/${layer}")
    continue()
  endif()
  allowed_for(${layer} allowed)
  list(APPEND allowed ${layer})
  if(layer IN_LIST game_folders)
    set(kind "${layer}/ (a game folder)")
  else()
    set(kind "${layer}/")
  endif()
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.hpp"
       "${ROOT}/${layer}/*.cpp")
  list(SORT files)
  foreach(rel IN LISTS files)
    read_lines("${ROOT}/${rel}" lines)
    get_filename_component(dir "${ROOT}/${rel}" DIRECTORY)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
        continue()
      endif()
      set(quote "${CMAKE_MATCH_1}")
      set(name "${CMAKE_MATCH_2}")
      restore_line("${line}" shown)
      set(where "${rel}:${number}")

      # Third-party seams, by the header's own name.
      if(name MATCHES "^SDL" AND NOT layer STREQUAL "app")
        fail("${where}" "SDL outside app/: ${shown}")
      endif()
      if(name MATCHES "^(GL|GLES[0-9]*|EGL|KHR|epoxy|glad|GLFW)/|^(gl|glext|glad)\\.h$|^imgui"
         AND NOT layer STREQUAL "render")
        fail("${where}" "GL/ImGui outside render/: ${shown}")
      endif()
      if(name MATCHES "^(recastnavigation/)?(Detour|Recast)" AND NOT rel MATCHES "^engine/nav/")
        fail("${where}" "Detour outside engine/nav: ${shown}")
      endif()

      # Project headers: a quoted name is looked up beside the file first, then from the root.
      set(target "")
      if(quote STREQUAL "\"" AND EXISTS "${dir}/${name}")
        get_filename_component(target "${dir}/${name}" ABSOLUTE)
      else()
        get_filename_component(target "${ROOT}/${name}" ABSOLUTE)
      endif()
      file(RELATIVE_PATH target_rel "${ROOT}" "${target}")
      if(target_rel MATCHES "^\\.\\./" OR NOT target_rel MATCHES "/")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" target_folder "${target_rel}")
      if(NOT target_folder IN_LIST project_folders AND NOT target_folder IN_LIST layers)
        continue()
      endif()
      if(NOT target_folder IN_LIST allowed)
        fail("${where}" "${kind} may not include ${target_folder}/: ${shown}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failure_count GREATER 0)
  message(FATAL_ERROR "Layering broken (${failure_count} line(s)):\n${failures}")
endif()
