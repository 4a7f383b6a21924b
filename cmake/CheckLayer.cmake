# Fails when a source of a target includes a project header without its folder, or one the target
# may not include; touches STAMP otherwise. Run by morvane_check_layers with
#   -DLIST=<file setting TARGET, ROOT, SOURCES and VISIBLE> -DSTAMP=<file>
# where ROOT is the project's folder, SOURCES the target's sources and VISIBLE the files it may
# include, all as absolute paths.
#
# An include is read as the compiler reads it, however it is spelled: indented, with blanks or
# comments around "#" and "include", split over lines by a backslash, "%:" for "#", after a
# comment that began on an earlier line, as #include_next or #import, with quotes or angle
# brackets. Nothing inside a comment or a string counts. A header in angle brackets that is no
# file of the project is a system header, even in a folder named like one of ours (<debug/vector>).
cmake_minimum_required(VERSION 3.25)
include(${LIST})

# The start of TEXT up to the first CLOSING after its first SKIP characters, CLOSING included; all
# of TEXT when nothing closes it.
function(_morvane_through text skip closing out)
  string(SUBSTRING "${text}" ${skip} -1 rest)
  string(FIND "${rest}" "${closing}" end)
  if(end LESS 0)
    set(${out} "${text}" PARENT_SCOPE)
  else()
    string(LENGTH "${closing}" length)
    math(EXPR end "${skip} + ${end} + ${length}")
    string(SUBSTRING "${text}" 0 ${end} token)
    set(${out} "${token}" PARENT_SCOPE)
  endif()
endfunction()

# The source as the compiler's preprocessor sees it when it looks for directives: lines joined
# where a backslash ends them, every comment one blank, string and character literals kept whole
# and raw strings emptied, so that nothing inside them reads as a comment or a directive. Only
# plain character classes are repeated over long stretches: a repeated group recurses in CMake's
# regular expressions and overflows the stack on a long file.
function(_morvane_directive_text source out)
  file(READ ${source} text)
  string(ASCII 239 187 191 byte_order_mark)
  string(REGEX REPLACE "^${byte_order_mark}" "" text "${text}")
  string(REGEX REPLACE "\\\\[ \t]*\r?\n" "" text "${text}")
  set(kept "")
  while(NOT text STREQUAL "")
    set(code "")
    if(text MATCHES "^[^\"'/]+")
      set(code "${CMAKE_MATCH_0}")
      string(LENGTH "${code}" length)
      string(APPEND kept "${code}")
      string(SUBSTRING "${text}" ${length} -1 text)
    endif()
    if(text STREQUAL "")
      break()
    elseif(text MATCHES "^//[^\n]*")
      set(token "${CMAKE_MATCH_0}")
      set(replacement " ")
    elseif(text MATCHES "^/\\*")
      _morvane_through("${text}" 2 "*/" token)
      set(replacement " ")
    elseif(text MATCHES "^\"" AND code MATCHES "(^|[^A-Za-z0-9_])(u8|u|U|L)?R$")
      # R"delimiter( ... )delimiter", which may hold anything, whole lines included.
      if(text MATCHES "^\"([^ ()\\\\\t\n\"]*)\\(")
        string(LENGTH "${CMAKE_MATCH_0}" opening)
        _morvane_through("${text}" ${opening} ")${CMAKE_MATCH_1}\"" token)
      else()
        set(token "${text}")
      endif()
      set(replacement "\"\"")
    elseif(text MATCHES "^'" AND code MATCHES "(^|[^A-Za-z0-9_.])\\.?[0-9][0-9A-Za-z_.']*$")
      # A digit separator (1'000), not a character literal.
      set(token "'")
      set(replacement "'")
    elseif(text MATCHES "^(\"[^\"\\\\\n]*(\\\\.[^\"\\\\\n]*)*\"|'[^'\\\\\n]*(\\\\.[^'\\\\\n]*)*')")
      set(token "${CMAKE_MATCH_0}")
      set(replacement "${token}")
    else()
      # A slash that divides, or a quote that closes nothing on its line.
      string(SUBSTRING "${text}" 0 1 token)
      set(replacement "${token}")
    endif()
    string(APPEND kept "${replacement}")
    string(LENGTH "${token}" length)
    string(SUBSTRING "${text}" ${length} -1 text)
  endwhile()
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()

# Why SOURCE may not include the header NAME, with quotes (QUOTED) or angle brackets; empty when
# it may. The header is the project's file the compiler would read for it, if any.
function(_morvane_judge source name quoted out_fault)
  set(fault "")
  if(NOT name MATCHES "/")
    if(quoted)
      set(fault "name the header with its folder")
    endif()
  else()
    # Quotes look beside the including file first; both spellings then look in the project's
    # folder, which every target has among its include folders.
    get_filename_component(beside ${source} DIRECTORY)
    set(candidates "${ROOT}/${name}")
    if(quoted)
      list(PREPEND candidates "${beside}/${name}")
    endif()
    set(file "")
    foreach(candidate ${candidates})
      cmake_path(NORMAL_PATH candidate)
      if(NOT file AND EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
        set(file "${candidate}")
      endif()
    endforeach()
    if(file)
      if(NOT file IN_LIST VISIBLE)
        set(fault "${TARGET} neither lists it nor links a target that shows it")
      endif()
    elseif(quoted)
      set(fault "no header of the project: a system header goes in angle brackets")
    endif()
  endif()
  set(${out_fault} "${fault}" PARENT_SCOPE)
endfunction()

# Blanks as a directive may hold them: spaces, tabs, form feeds and vertical tabs.
string(ASCII 12 11 feed_and_vertical_tab)
set(blank "[ \t\r${feed_and_vertical_tab}]*")
set(faults)
foreach(source ${SOURCES})
  _morvane_directive_text(${source} text)
  # What would split or join the items of a CMake list holds no header's name.
  string(REGEX REPLACE "[][;\\]" " " text "${text}")
  string(REGEX MATCHALL "(^|\n)${blank}(#|%:)${blank}(include_next|include|import)([^A-Za-z0-9_][^\n]*)?"
    directives "${text}")
  foreach(directive ${directives})
    string(REGEX MATCH "(#|%:).*" directive "${directive}")
    string(REGEX REPLACE "^(#|%:)${blank}[a-z_]+${blank}" "" operand "${directive}")
    if(operand MATCHES "^\"([^\"]*)\"")
      _morvane_judge(${source} "${CMAKE_MATCH_1}" TRUE fault)
    elseif(operand MATCHES "^<([^>]*)>")
      _morvane_judge(${source} "${CMAKE_MATCH_1}" FALSE fault)
    else()
      set(fault "name the header itself, not through a macro")
    endif()
    if(fault)
      list(APPEND faults "${source}: ${directive} (${fault})")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that point the wrong way:\n  ${text}")
endif()
file(TOUCH ${STAMP})
