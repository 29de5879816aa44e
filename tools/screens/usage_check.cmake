# Runs the screenshot tool with help and with bad arguments in an empty folder
# and checks that each prints the usage, ends as it should and writes nothing.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# Arguments (',' between them), the exit status expected.
set(cases
  "--help|0"
  "-h|0"
  "out,--help|0"
  "--bogus|2"
  "out,--bogus|2"
  "out,--size,huge|2"
  "out,--riddle,0|2"
  "out,--lang|2"
  "out,no-such-screen|2"
  "|2")
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts -1 expected)
  list(REMOVE_AT parts -1)
  string(REPLACE "," ";" args "${parts}")
  execute_process(COMMAND ${SCREENS} ${args} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "screens ${args}: exit status ${status}, expected ${expected}")
  endif()
  if(NOT "${out}${err}" MATCHES "usage: screens OUTDIR")
    message(FATAL_ERROR "screens ${args}: no usage printed")
  endif()
  file(GLOB written ${WORK}/*)
  if(written)
    message(FATAL_ERROR "screens ${args} wrote ${written}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
