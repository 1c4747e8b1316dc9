# Builds the probe that includes a Qt header with the puzzle core's settings and
# passes only when that build fails for want of the header.
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target puzzle_qt_include_probe
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "a Qt header was found from the puzzle core")
endif()
if(NOT output MATCHES "QtCore/QString")
  message(FATAL_ERROR "the probe failed for another reason:\n${output}")
endif()
