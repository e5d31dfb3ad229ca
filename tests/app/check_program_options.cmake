# The desktop program answers --help and --version on standard output, with
# exit status 0 and no window (so no display is needed).
foreach(option --help --version)
  execute_process(COMMAND ${PROGRAM} ${option} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${option}: exit status ${status}: ${errors}")
  endif()
  if(option STREQUAL "--help" AND NOT output MATCHES "^usage: tessalune \\[FILE.board...\\]")
    message(FATAL_ERROR "--help printed: ${output}")
  endif()
  if(option STREQUAL "--version" AND NOT output STREQUAL "tessalune ${VERSION}\n")
    message(FATAL_ERROR "--version printed: ${output}")
  endif()
endforeach()
