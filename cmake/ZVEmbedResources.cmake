# zv_embed_resources(TARGET <target> [MODULE <module>] FUNCTION <name> FILES <files...>)
#
# Adds to TARGET a source, generated at build time, that defines
#   const Rtl::TResourceModule& <name>();
# answering a module named MODULE (TARGET by default) with every file's bytes under its base name without
# the last extension (drawings/CircularGaugeSVG.svg becomes "CircularGaugeSVG"). Editing a
# file regenerates the source. NAME may be qualified (ZV::Dravik::VclResources); callers
# declare it themselves. TARGET must see platform/rtl (link zv_rtl).

set(ZV_WRITE_RESOURCE_SOURCE ${CMAKE_CURRENT_LIST_DIR}/ZVWriteResourceSource.cmake)

function(zv_embed_resources)
  cmake_parse_arguments(ARG "" "TARGET;MODULE;FUNCTION" "FILES" ${ARGN})
  if(NOT ARG_MODULE)
    set(ARG_MODULE ${ARG_TARGET})
  endif()
  if(NOT ARG_TARGET OR NOT ARG_FUNCTION OR NOT ARG_FILES)
    message(FATAL_ERROR "zv_embed_resources needs TARGET, FUNCTION and FILES")
  endif()

  set(files "")
  set(names "")
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(file "${file}" ABSOLUTE)
    get_filename_component(name "${file}" NAME_WLE)
    string(TOLOWER "${name}" key)
    if(key IN_LIST names)
      message(FATAL_ERROR "zv_embed_resources: two files of ${ARG_TARGET} are named ${name}")
    endif()
    list(APPEND names "${key}")
    list(APPEND files "${file}")
  endforeach()

  string(MAKE_C_IDENTIFIER "${ARG_FUNCTION}" stem)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_${stem}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DFUNCTION=${ARG_FUNCTION} -DMODULE=${ARG_MODULE}
            -P ${ZV_WRITE_RESOURCE_SOURCE} ${files}
    DEPENDS ${files} ${ZV_WRITE_RESOURCE_SOURCE}
    COMMENT "Embedding resources of ${ARG_TARGET}"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE "${output}")
endfunction()
