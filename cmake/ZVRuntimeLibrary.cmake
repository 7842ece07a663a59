# zv_runtime_libraries(FLAVOUR VCL|FMX NAME <prefix> RELEASES <first> <more>... SOURCES ...
#                      DEPS ...)
#
# The runtime libraries of the instruments for one widget framework, one per IDE release
# (<prefix>D<release>, the first the one the project's own programs link): the given sources
# compiled once with the flavour's definition (ZV_FMX 0 or 1, also seen by whatever includes
# the headers through them) and every drawing of drawings/ embedded, found at run time
# through the flavour's ZV::Dravik::DravikResources().
function(zv_runtime_libraries)
  cmake_parse_arguments(ARG "" "FLAVOUR;NAME" "RELEASES;SOURCES;DEPS" ${ARGN})
  if(ARG_FLAVOUR STREQUAL "VCL")
    set(fmx 0)
    set(namespace VclFlavour)
  elseif(ARG_FLAVOUR STREQUAL "FMX")
    set(fmx 1)
    set(namespace FmxFlavour)
  else()
    message(FATAL_ERROR "zv_runtime_libraries: FLAVOUR is VCL or FMX, not '${ARG_FLAVOUR}'")
  endif()
  set(objects zv_runtime_${namespace})
  add_library(${objects} OBJECT ${ARG_SOURCES})
  target_compile_definitions(${objects} PUBLIC ZV_FMX=${fmx})
  target_link_libraries(${objects} PRIVATE zv_options PUBLIC ${ARG_DEPS})
  file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/drawings/*.svg)
  # The function lives in the flavour's namespace, as the headers declare it.
  zv_embed_resources(TARGET ${objects} MODULE ${ARG_NAME} FUNCTION "ZV::Dravik::inline ${namespace}::DravikResources"
                     FILES ${drawings})
  foreach(release IN LISTS ARG_RELEASES)
    zv_shared_library(${ARG_NAME}D${release} SOURCES $<TARGET_OBJECTS:${objects}> DEPS ${ARG_DEPS})
    target_compile_definitions(${ARG_NAME}D${release} PUBLIC ZV_FMX=${fmx})
  endforeach()
endfunction()
