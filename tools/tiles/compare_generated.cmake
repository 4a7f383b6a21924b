# Runs the generator into the build folder and compares its output with the committed source.
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED}
  RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "${COMMITTED} differs from the generator's output; build regenerate_tiles")
endif()
