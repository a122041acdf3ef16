# A machine with only what ./play installs (no GoogleTest, no Google Benchmark) configures
# the game, with the tests and benchmarks switched off.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${ROOT} -B ${WORK} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
                        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "configuring without the test tools failed (${code}):\n${out}\n${err}")
endif()
file(STRINGS ${WORK}/CMakeCache.txt switches REGEX "^PATROL_(TESTS|BENCH):BOOL=")
if(NOT "PATROL_TESTS:BOOL=OFF" IN_LIST switches OR NOT "PATROL_BENCH:BOOL=OFF" IN_LIST switches)
  message(FATAL_ERROR "the tests or benchmarks stayed on without their tools: ${switches}")
endif()
file(REMOVE_RECURSE ${WORK})
