# Runs the layer check of a real target of this build on a source that holds one include, as if the
# target listed it: what the target may include is what the build read from its links. Run with
#   -DLISTS=<the build's folder of layer lists> -DCHECK=<the check's script> -DWORK=<scratch folder>
cmake_minimum_required(VERSION 3.25)

# target | included header | whether the check lets it pass
set(cases
  "morvane_rules|engine/ugameboard.h|pass"
  "morvane_rules|engine/uplaymorvane.h|fail"
  "morvane_rules|ugameboard.h|fail"
  "morvane_rules|toolkit/ubitmap.h|fail"
  "morvane_toolkit|render/ugraphicprc.h|fail"
  "morvane_render|engine/ugameboard.h|pass"
  "morvane_render|engine/uplaymorvane.h|fail"
  "morvane_debug|engine/uplaymorvane.h|fail"
  "morvane_controller|engine/ugameboard.h|pass"
  "morvane_controller|toolkit/ubitmap.h|pass"
  "morvane_controller|debug/ufrmdebug.h|fail"
  "morvane_ui|debug/ufrmdebug.h|pass"
  "morvane_ui|tests/support/uwait.h|fail"
  "rules_tests|engine/ugameboard.h|pass"
  "rules_tests|engine/uplaymorvane.h|fail")

file(REMOVE_RECURSE ${WORK})
set(wrong)
set(index 0)
foreach(case ${cases})
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 target)
  list(GET case 1 header)
  list(GET case 2 expected)
  math(EXPR index "${index} + 1")
  set(source ${WORK}/${index}.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  file(WRITE ${WORK}/${index}.cmake "include(${LISTS}/${target}.cmake)\nset(SOURCES ${source})\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DLIST=${WORK}/${index}.cmake -DSTAMP=${WORK}/${index}.checked
            -P ${CHECK}
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE said)
  if(failed)
    set(outcome fail)
  else()
    set(outcome pass)
  endif()
  if(NOT outcome STREQUAL expected)
    list(APPEND wrong "${target} including \"${header}\": expected to ${expected}, did ${outcome}")
  elseif(outcome STREQUAL "fail" AND NOT said MATCHES "${header}")
    list(APPEND wrong "${target} including \"${header}\": refused without naming it: ${said}")
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "The layer check judged wrongly:\n  ${text}")
endif()
