# Runs the layer check on the legal fixture tree with one case's files laid over it, and checks the
# outcome: PASS or FAIL, the text the check must print, and a text it must not print.
# Usage: cmake -DCHECK=<CheckLayers.cmake> -DFIXTURES=<dir> -DCASE=<case or empty> -DWORK=<dir>
#              -DOUTCOME=PASS|FAIL [-DPRINTS=<text>] [-DNOT_PRINTS=<text>] -P RunFixture.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURES}/legal/ DESTINATION ${WORK})
if(CASE)
  file(COPY ${FIXTURES}/${CASE}/ DESTINATION ${WORK})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -DLAYERS=${WORK}/layers.txt -P ${CHECK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
# The check's messages wrap at the terminal's width; compare on single spaces.
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
if(OUTCOME STREQUAL "PASS" AND NOT result EQUAL 0)
  message(FATAL_ERROR "the check failed on a legal tree:\n${output}")
elseif(OUTCOME STREQUAL "FAIL" AND result EQUAL 0)
  message(FATAL_ERROR "the check passed an illegal include:\n${output}")
endif()
if(PRINTS)
  string(FIND "${flat}" "${PRINTS}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say \"${PRINTS}\":\n${output}")
  endif()
endif()
if(NOT_PRINTS)
  string(FIND "${flat}" "${NOT_PRINTS}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check said \"${NOT_PRINTS}\":\n${output}")
  endif()
endif()
