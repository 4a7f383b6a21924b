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
# Runs the check of TARGET on a source of that text, and adds to wrong, under the case's name WHAT,
# when the check did not do as EXPECTED (pass or fail), or refused for no line of the source that
# holds MARK.
function(check target text expected mark what)
  math(EXPR index "${index} + 1")
  set(index ${index} PARENT_SCOPE)
  set(source ${WORK}/${index}.cpp)
  file(WRITE ${source} "${text}\n")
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
    list(APPEND wrong "${what}: expected to ${expected}, did ${outcome}")
  elseif(outcome STREQUAL "fail" AND NOT said MATCHES "${source}: [^\n]*${mark}")
    list(APPEND wrong "${what}: refused, but for no line that holds ${mark}: ${said}")
  endif()
  set(wrong ${wrong} PARENT_SCOPE)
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
  check(${target} "#include ${header}" ${expected} ${name} "${target} including ${header}")
endforeach()

foreach(case ${spellings})
  string(REGEX MATCH "^(.*)\\|([a-z]+)$" case "${case}")
  string(REPLACE "@" "engine/uplaymorvane.h" text "${CMAKE_MATCH_1}")
  check(morvane_rules "${text}" ${CMAKE_MATCH_2} "" "the rules with the source [${text}]")
endforeach()

if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "The layer check judged wrongly:\n  ${text}")
endif()
