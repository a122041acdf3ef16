# Regenerating the city gives files in the canonical layout: the generator hands its
# output to the game's own writer.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${PYTHON} ${CITYGEN} --out ${WORK} --formatter ${FORMATTER}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "wrote 10 files")
  message(FATAL_ERROR "citygen failed (${code}):\n${out}\n${err}")
endif()
execute_process(COMMAND ${FORMATTER} --check ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "citygen wrote files outside the canonical layout:\n${out}\n${err}")
endif()
