# zv_flavour_test_suites(NAME [VCL_ONLY files...] [FMX_ONLY files...] [DEPS ...]
#                        [EMBED_FUNCTION name EMBED_FILES files...])
#
# One test source, two programs: NAME against the VCL runtime library and NAME_fmx against
# the FMX one, each of every .cpp in the current folder but the other flavour's own files.
# Embedded files (the tests' own drawings) go into both programs under the same function.
function(zv_flavour_test_suites name)
  cmake_parse_arguments(ARG "" "EMBED_FUNCTION" "VCL_ONLY;FMX_ONLY;DEPS;EMBED_FILES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(flavour IN ITEMS VCL FMX)
    if(flavour STREQUAL "VCL")
      set(target ${name})
      set(library ZVVclDravikD270)
      set(left_out ${ARG_FMX_ONLY})
    else()
      set(target ${name}_fmx)
      set(library ZVFMXDravikD280)
      set(left_out ${ARG_VCL_ONLY})
    endif()
    set(flavour_sources "")
    foreach(source IN LISTS sources)
      get_filename_component(file "${source}" NAME)
      if(NOT file IN_LIST left_out)
        list(APPEND flavour_sources "${source}")
      endif()
    endforeach()
    add_executable(${target} ${flavour_sources})
    target_link_libraries(${target} PRIVATE zv_options ${library} ${ARG_DEPS} zv_test_main)
    target_compile_definitions(${target} PRIVATE
      ZV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
      ZV_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
    if(ARG_EMBED_FILES)
      zv_embed_resources(TARGET ${target} FUNCTION ${ARG_EMBED_FUNCTION} FILES ${ARG_EMBED_FILES})
    endif()
    # The test names tell the flavours apart in one ctest run.
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${flavour}." PROPERTIES TIMEOUT 300)
  endforeach()
endfunction()
