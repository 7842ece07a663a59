# zv_runtime_library(NAME FLAVOUR VCL|FMX SOURCES ... DEPS ...)
#
# A runtime library of the instruments for one widget framework: the given sources compiled
# with the flavour's definition (ZV_FMX 0 or 1, also seen by whatever includes the headers
# through it) and every drawing of drawings/ embedded, found at run time through the flavour's
# ZV::Dravik::DravikResources().
function(zv_runtime_library name)
  cmake_parse_arguments(ARG "" "FLAVOUR" "SOURCES;DEPS" ${ARGN})
  if(ARG_FLAVOUR STREQUAL "VCL")
    set(fmx 0)
    set(namespace VclFlavour)
  elseif(ARG_FLAVOUR STREQUAL "FMX")
    set(fmx 1)
    set(namespace FmxFlavour)
  else()
    message(FATAL_ERROR "zv_runtime_library: FLAVOUR is VCL or FMX, not '${ARG_FLAVOUR}'")
  endif()
  zv_static_library(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
  target_compile_definitions(${name} PUBLIC ZV_FMX=${fmx})
  file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/drawings/*.svg)
  # The function lives in the flavour's namespace, as the headers declare it.
  zv_embed_resources(TARGET ${name} FUNCTION "ZV::Dravik::inline ${namespace}::DravikResources" FILES ${drawings})
endfunction()
