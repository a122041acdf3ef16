# Regenerating the level and the criminals gives files in the canonical layout: the generator
# hands its output to the game's own writer.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${PYTHON} ${LEVELGEN} --out ${WORK} --formatter ${FORMATTER}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "wrote [0-9]+ files")
  message(FATAL_ERROR "levelgen failed (${code}):\n${out}\n${err}")
endif()
execute_process(COMMAND ${FORMATTER} --check ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "levelgen wrote files outside the canonical layout:\n${out}\n${err}")
endif()
foreach(file "Prefabs/Levels/Level Main.json" "Prefabs/Criminals/Criminal.json" "Configs/EnemyFactory.json")
  if(NOT EXISTS "${WORK}/${file}")
    message(FATAL_ERROR "levelgen did not write ${file}")
  endif()
endforeach()
