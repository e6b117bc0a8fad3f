# Runs the generator twice into fresh folders: both runs must write the same bytes, exactly
# the expected files, and every file must be a clip the game can play.
# -DGENERATOR, -DCHECKER: programs; -DWORK: scratch folder; -DSOUNDS: NAME:MIN:MAX[:loop],...
string(REPLACE "," ";" sounds "${SOUNDS}")
set(expected "")
foreach(sound ${sounds})
  string(REGEX REPLACE ":.*" "" name "${sound}")
  list(APPEND expected "${name}.wav")
endforeach()
list(SORT expected)

foreach(run first second)
  file(REMOVE_RECURSE "${WORK}/${run}")
  execute_process(COMMAND "${GENERATOR}" "${WORK}/${run}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the ${run} run of the generator failed: ${failed}")
  endif()
endforeach()

file(GLOB written RELATIVE "${WORK}/first/sounds" "${WORK}/first/sounds/*")
list(SORT written)
if(NOT written STREQUAL expected)
  message(FATAL_ERROR "the generator wrote\n  ${written}\ninstead of\n  ${expected}")
endif()
foreach(file ${expected})
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
    "${WORK}/first/sounds/${file}" "${WORK}/second/sounds/${file}" RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${file} differs between two runs")
  endif()
endforeach()

execute_process(COMMAND "${CHECKER}" "${WORK}/first/sounds" ${sounds} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "some clips are not playable as expected")
endif()
