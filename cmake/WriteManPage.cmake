# Writes the manual page that PROGRAM prints with --man into OUTPUT.
# Usage: cmake -DPROGRAM=... -DOUTPUT=... -P WriteManPage.cmake
execute_process(COMMAND ${PROGRAM} --man OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} --man failed (${status}): ${errors}")
endif()
