# Fails when a source of a target includes a project header without its folder, or one the target
# may not include; touches STAMP otherwise. Run by morvane_check_layers with
#   -DLIST=<file setting TARGET, ROOT, SOURCES and VISIBLE> -DSTAMP=<file>
# where ROOT is the project's folder, SOURCES the target's sources and VISIBLE the files it may
# include, all as absolute paths.
cmake_minimum_required(VERSION 3.25)
include(${LIST})
set(faults)
foreach(source ${SOURCES})
  file(STRINGS ${source} includes REGEX "^#include \"")
  foreach(line ${includes})
    if(NOT line MATCHES "^#include \"([^\"/]+/[^\"]+)\"")
      list(APPEND faults "${source}: ${line} (name the header with its folder)")
    elseif(NOT "${ROOT}/${CMAKE_MATCH_1}" IN_LIST VISIBLE)
      list(APPEND faults
        "${source}: ${line} (${TARGET} neither lists it nor links a target that shows it)")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that point the wrong way:\n  ${text}")
endif()
file(TOUCH ${STAMP})
