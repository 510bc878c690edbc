# Runs the client with ARGS (a ;-list) and passes when it exits with 2 and tells EXPECT on
# standard error: how CTest checks an exit code, which its own properties cannot.
execute_process(COMMAND ${CLIENT} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "exit code ${code}, expected 2\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT err MATCHES "${EXPECT}")
  message(FATAL_ERROR "standard error does not tell '${EXPECT}': ${err}")
endif()
