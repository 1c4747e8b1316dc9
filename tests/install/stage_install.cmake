# stage_install(PREFIX): empties STAGE_DIR and installs BUILD_DIR under PREFIX (inside
# STAGE_DIR), or stops the check with cmake's own message.
function(stage_install prefix)
  file(REMOVE_RECURSE "${STAGE_DIR}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
  endif()
endfunction()
