# For the scripts run with cmake -P (the translations' update and check):
# run(COMMAND ARGS...) runs the command in RUN_DIRECTORY (the current folder
# when unset) and hands its output and errors, in that order, to run_out; a
# command that fails ends the script with the command line and all it said.
function(run)
  set(where "")
  if(RUN_DIRECTORY)
    set(where WORKING_DIRECTORY ${RUN_DIRECTORY})
  endif()
  execute_process(COMMAND ${ARGN} ${where} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}:\n${out}${err}")
  endif()
  set(run_out "${out}${err}" PARENT_SCOPE)
endfunction()
