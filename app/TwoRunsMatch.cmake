# Plays one script twice, each with its own data folder and trace file, and fails unless both
# runs end well and their traces are the same byte for byte.
# -DCLIENT=<qx-client> -DSCRIPT=<script> -DOUT=<folder for the two traces>
file(MAKE_DIRECTORY ${OUT})
foreach(run 1 2)
  file(REMOVE_RECURSE ${OUT}/data-${run})
  execute_process(COMMAND ${CLIENT} --script ${SCRIPT} --data ${OUT}/data-${run} --trace ${OUT}/trace-${run}.txt
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} of ${SCRIPT} ended with ${status}: ${errors}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/trace-1.txt ${OUT}/trace-2.txt RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the two traces of ${SCRIPT} differ: ${OUT}/trace-1.txt ${OUT}/trace-2.txt")
endif()
message(STATUS "the two traces of ${SCRIPT} are the same")
