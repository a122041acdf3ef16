# Writes a small tree outside git with one formatted and one unformatted file, and expects the
# format check to fail naming only the unformatted one.
cmake_minimum_required(VERSION 3.25)
set(tree "${WORK}/tree")
file(REMOVE_RECURSE "${tree}")
file(MAKE_DIRECTORY "${tree}/engine" "${tree}/configured")
configure_file("${SOURCE_DIR}/.clang-format" "${tree}/.clang-format" COPYONLY)
file(WRITE "${tree}/engine/Good.cpp" "int Twice(int x) {\n  return 2 * x;\n}\n")
file(WRITE "${tree}/engine/Bad.cpp" "int  Twice( int x ){return 2*x;}\n")
# A configured build tree is not source.
file(WRITE "${tree}/configured/CMakeCache.txt" "")
file(WRITE "${tree}/configured/Generated.cpp" "int  Generated( ){return 1;}\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -DCLANG_FORMAT=${CLANG_FORMAT}
                        -P ${SOURCE_DIR}/tests/format.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed an unformatted file:\n${report}")
endif()
if(NOT report MATCHES "1 of 2 C\\+\\+ file\\(s\\) are not formatted" OR NOT report MATCHES "engine/Bad\\.cpp"
   OR report MATCHES "Good\\.cpp|Generated\\.cpp")
  message(FATAL_ERROR "the check should name engine/Bad.cpp alone; it reported:\n${report}")
endif()
