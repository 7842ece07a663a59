# Compile options of the project's own targets. They stay private: a program that builds against
# the libraries gets C++20 from them and nothing else.
add_library(zv_options INTERFACE)
target_compile_features(zv_options INTERFACE cxx_std_20)
target_compile_options(zv_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference
  # The worked numbers must come out the same on every machine.
  -ffp-contract=off -fno-fast-math)
if(ZV_WERROR)
  target_compile_options(zv_options INTERFACE -Werror)
endif()
if(ZV_SANITIZE)
  target_compile_options(zv_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(zv_options INTERFACE -fsanitize=address,undefined)
endif()
if(ZV_FUZZ)
  # Coverage for libFuzzer in every library; only the fuzz targets link its driver.
  target_compile_options(zv_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The libraries that make up the installed package, in the order they are built.
set_property(GLOBAL PROPERTY ZV_PACKAGE_LIBRARIES "")

# zv_shared_library(NAME SOURCES... [DEPS ...]): a shared library of the given sources that
# offers the project's headers and C++20 to whatever links it, and joins the installed package.
# Shared, so that a program and the plug-ins it loads see one class registry and one palette.
function(zv_shared_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${ZV_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${name} PRIVATE $<BUILD_INTERFACE:zv_options> PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY ZV_PACKAGE_LIBRARIES ${name})
endfunction()

# zv_library(NAME [DEPS ...]): a shared library of every .cpp in the current folder.
function(zv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  zv_shared_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
endfunction()

# zv_test_suite(NAME [DEPS ...]): one test program of every .cpp in the current folder.
function(zv_test_suite name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zv_options ${ARG_DEPS} zv_test_main)
  target_compile_definitions(${name} PRIVATE
    ZV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    ZV_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  # A case that hangs fails on its own instead of holding up the run; sanitized builds are slow.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
