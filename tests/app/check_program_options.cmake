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

# An unknown option is refused with one line on standard error and exit
# status 2, before any window opens; "--" ends the options.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} --frobnicate
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# (Qt may warn on standard error first, of its runtime folder for one.)
if(NOT status EQUAL 2 OR NOT errors MATCHES "(^|\n)tessalune: unknown option \"--frobnicate\"[^\n]*\n$" OR NOT output STREQUAL "")
  message(FATAL_ERROR "--frobnicate: exit status ${status}, printed: ${output}${errors}")
endif()
