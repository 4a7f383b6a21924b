# Keeps the dependencies pointing one way, target by target. Sources include the project's headers
# with their folder ("toolkit/ubitmap.h"); a target may include the headers listed among its own
# sources and among those of the targets it links, directly or through their PUBLIC links, and
# no other. So what a target may include is read from the link graph the CMakeLists.txt files
# already state, and the rules and the controller, which share a folder, are told apart.
#
# morvane_check_layers(), called once every target exists, makes building each target of the
# project fail when one of its sources includes any other header. A target's check runs again
# whenever one of its sources, or what it may include, changes.
set(MORVANE_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLayer.cmake)
set(MORVANE_LAYER_LISTS ${PROJECT_BINARY_DIR}/layers)

# The targets the project builds from sources, in DIRECTORY and below.
function(_morvane_project_targets directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  set(found)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    _morvane_project_targets(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The sources of TARGET written by hand, as absolute paths: generated ones (moc, resources,
# pictures) are left out.
function(_morvane_hand_written target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(written)
  foreach(source ${sources})
    if(source MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
    if(NOT generated)
      list(APPEND written ${source})
    endif()
  endforeach()
  set(${out} ${written} PARENT_SCOPE)
endfunction()

# The project's targets whose headers TARGET may include: those it links, and theirs through
# their PUBLIC links. Libraries from outside (Qt, GoogleTest) and links only for the linker
# ($<LINK_ONLY:...>, a PRIVATE link of a static library) show no header.
function(_morvane_visible_targets target out)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen)
  while(pending)
    list(POP_FRONT pending linked)
    if(linked MATCHES "^\\$<" OR NOT TARGET ${linked})
      continue()
    endif()
    get_target_property(aliased ${linked} ALIASED_TARGET)
    if(aliased)
      set(linked ${aliased})
    endif()
    get_target_property(imported ${linked} IMPORTED)
    if(imported OR linked IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${linked})
    get_target_property(public ${linked} INTERFACE_LINK_LIBRARIES)
    if(public)
      list(APPEND pending ${public})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(morvane_check_layers)
  _morvane_project_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    _morvane_hand_written(${target} sources)
    if(NOT sources)
      continue()
    endif()
    set(visible ${sources})
    _morvane_visible_targets(${target} linked)
    foreach(other ${linked})
      _morvane_hand_written(${other} headers)
      list(APPEND visible ${headers})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    # Written only when it changes, so a reconfigure does not run every check again.
    set(list_file ${MORVANE_LAYER_LISTS}/${target}.cmake)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "set(TARGET ${target})
set(ROOT \"${PROJECT_SOURCE_DIR}\")
set(SOURCES \"${sources}\")
set(VISIBLE \"${visible}\")
" @ONLY)
    set(stamp ${MORVANE_LAYER_LISTS}/${target}.checked)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DSTAMP=${stamp} -P ${MORVANE_LAYER_CHECK}
      DEPENDS ${sources} ${list_file} ${MORVANE_LAYER_CHECK}
      COMMENT "Checking the includes of ${target}"
      VERBATIM)
    add_custom_target(${target}_layer DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layer)
  endforeach()
endfunction()
