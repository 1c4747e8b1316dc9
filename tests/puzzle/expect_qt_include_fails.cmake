# Builds PROBE, a probe that includes a Qt header with the settings of a layer that
# must not see Qt, and passes only when that build fails for want of the header.
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${PROBE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "a Qt header was found from ${PROBE}")
endif()
if(NOT output MATCHES "QtCore/QString")
  message(FATAL_ERROR "the probe failed for another reason:\n${output}")
endif()
