# Runs the layer check of a real target of this build on a source of a few lines, as if the target
# listed it: what the target may include is what the build read from its links. Run with
#   -DLISTS=<the build's folder of layer lists> -DCHECK=<the check's script> -DWORK=<scratch folder>
cmake_minimum_required(VERSION 3.25)

# target | included header, in quotes unless in angle brackets | whether the check lets it pass
set(includes
  "morvane_rules|engine/ugameboard.h|pass"
  "morvane_rules|engine/uplaymorvane.h|fail"
  "morvane_rules|ugameboard.h|fail"
  "morvane_rules|toolkit/ubitmap.h|fail"
  "morvane_toolkit|render/ugraphicprc.h|fail"
  "morvane_render|engine/ugameboard.h|pass"
  "morvane_render|<engine/ugameboard.h>|pass"
  "morvane_render|engine/uplaymorvane.h|fail"
  "morvane_debug|engine/uplaymorvane.h|fail"
  "morvane_controller|engine/ugameboard.h|pass"
  "morvane_controller|toolkit/ubitmap.h|pass"
  "morvane_controller|debug/ufrmdebug.h|fail"
  "morvane_ui|debug/ufrmdebug.h|pass"
  "morvane_ui|tests/support/uwait.h|fail"
  "morvane_ui|<tests/support/uwait.h>|fail"
  "rules_tests|engine/ugameboard.h|pass"
  "rules_tests|engine/uplaymorvane.h|fail"
  # System headers, one in a folder named like one of the project's.
  "morvane_rules|<vector>|pass"
  "morvane_rules|<debug/vector>|pass")

# The rules including the controller's header, which they may not, spelled as the source has it
# (@ stands for the header): every spelling the compiler reads as an include is refused, and the
# text that only looks like one (in a comment or a string) passes.
string(ASCII 239 187 191 byte_order_mark)
string(ASCII 11 vertical_tab)
set(spellings
  "#include <@>|fail"
  "# include \"@\"|fail"
  "    #include \"@\"|fail"
  "\t#\tinclude${vertical_tab}\"@\"|fail"
  "#/* a comment */include/**/\"@\"|fail"
  "/* a comment that began\n   on an earlier line */ #include \"@\"|fail"
  "#\\\ninclude \"@\"|fail"
  "#inc\\\nlude \"@\"|fail"
  "#include \\  \n\"@\"|fail"
  "%:include \"@\"|fail"
  "#include_next \"@\"|fail"
  "#import \"@\"|fail"
  "${byte_order_mark}#include \"@\"|fail"
  "#define HEADER \"@\"\n#include HEADER|fail"
  "// #include \"@\"|pass"
  "/*\n#include \"@\"\n*/|pass"
  "// a comment \\\n#include \"@\"|pass"
  "const char *text = R\"(\n#include \"@\"\n)\"|pass"
  "const char *text = R\"x(\n)\"\n#include \"@\"\n)x\"|pass"
  # Comment marks in literals open no comment.
  "const char *text = \"/*\"\n#include \"@\"\n// */|fail"
  "const char *text = R\"x( )\" /* )x\"\n#include \"@\"\n// */|fail"
  "int n = 1'000, m = '/*'\n#include \"@\"\n// */|fail")

file(REMOVE_RECURSE ${WORK})
set(wrong)
set(index 0)
# Runs the check of TARGET on a source of that text; sets outcome (pass or fail) and said.
function(check target text)
  math(EXPR index "${index} + 1")
  set(index ${index} PARENT_SCOPE)
  set(source ${WORK}/${index}.cpp)
  file(WRITE ${source} "${text}\n")
  file(WRITE ${WORK}/${index}.cmake "include(${LISTS}/${target}.cmake)\nset(SOURCES ${source})\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DLIST=${WORK}/${index}.cmake -DSTAMP=${WORK}/${index}.checked
            -P ${CHECK}
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE error)
  if(failed)
    set(outcome fail PARENT_SCOPE)
  else()
    set(outcome pass PARENT_SCOPE)
  endif()
  set(said "${error}" PARENT_SCOPE)
  set(source ${source} PARENT_SCOPE)
endfunction()

foreach(case ${includes})
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 target)
  list(GET case 1 header)
  list(GET case 2 expected)
  if(header MATCHES "^<(.*)>$")
    set(name ${CMAKE_MATCH_1})
  else()
    set(name ${header})
    set(header "\"${header}\"")
  endif()
  check(${target} "#include ${header}")
  if(NOT outcome STREQUAL expected)
    list(APPEND wrong "${target} including ${header}: expected to ${expected}, did ${outcome}")
  elseif(outcome STREQUAL "fail" AND NOT said MATCHES "${name}")
    list(APPEND wrong "${target} including ${header}: refused without naming it: ${said}")
  endif()
endforeach()

foreach(case ${spellings})
  string(REGEX MATCH "^(.*)\\|([a-z]+)$" case "${case}")
  set(expected ${CMAKE_MATCH_2})
  string(REPLACE "@" "engine/uplaymorvane.h" text "${CMAKE_MATCH_1}")
  check(morvane_rules "${text}")
  if(NOT outcome STREQUAL expected)
    list(APPEND wrong "the rules with the source\n${text}\n  expected to ${expected}, did ${outcome}")
  elseif(outcome STREQUAL "fail" AND NOT said MATCHES "${source}: ")
    list(APPEND wrong "the rules with the source\n${text}\n  refused, but not for a line of it: ${said}")
  endif()
endforeach()

if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "The layer check judged wrongly:\n  ${text}")
endif()
