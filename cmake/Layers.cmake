# Keeps the layers' dependencies pointing one way. The sources of a layer include the project's
# headers with their folder ("toolkit/ubitmap.h"); morvane_layer(TARGET FOLDER...) makes building
# TARGET fail when one of its sources includes a header of a folder other than its own and the
# FOLDERs named. The check runs again whenever one of the sources changes.
set(MORVANE_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLayer.cmake)

function(morvane_layer target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  cmake_path(GET source_dir FILENAME own)
  set(checked)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
    # Generated sources (moc, resources, pictures) are not written by hand.
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
    if(NOT generated)
      list(APPEND checked ${source})
    endif()
  endforeach()
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.layer-sources)
  # Written only when it changes, so a reconfigure does not run every check again.
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${checked}" @ONLY)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layer-checked)
  string(REPLACE ";" "," allowed "${own};${ARGN}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${list_file} -DALLOWED=${allowed} -DSTAMP=${stamp}
            -P ${MORVANE_LAYER_CHECK}
    DEPENDS ${checked} ${list_file} ${MORVANE_LAYER_CHECK}
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_layer DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layer)
endfunction()
