# Installs the runtime libraries with the layers they stand on, their headers, a CMake package
# (find_package(ZVDravik) gives ZVDravik::<library> with its dependencies) and a pkg-config
# file (zvdravik).
include(CMakePackageConfigHelpers)

set(ZV_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZVDravik)
get_property(libraries GLOBAL PROPERTY ZV_PACKAGE_LIBRARIES)

install(TARGETS ${libraries} EXPORT ZVDravikTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(folder IN ITEMS platform framework instruments fmx)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
    install(DIRECTORY ${folder} DESTINATION ${ZV_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")
  endif()
endforeach()

install(EXPORT ZVDravikTargets NAMESPACE ZVDravik:: DESTINATION ${ZV_INSTALL_CMAKEDIR})
configure_package_config_file(cmake/ZVDravikConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/ZVDravikConfig.cmake
  INSTALL_DESTINATION ${ZV_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ZVDravikConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/ZVDravikConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/ZVDravikConfigVersion.cmake
  cmake/ZVDependencies.cmake
  DESTINATION ${ZV_INSTALL_CMAKEDIR})

# pkg-config links static libraries in order: each before the ones it stands on, which is the
# reverse of the order they were declared in.
set(ZV_PKG_LIBS "")
foreach(library IN LISTS libraries)
  string(PREPEND ZV_PKG_LIBS "-l${library} ")
endforeach()
configure_file(cmake/zvdravik.pc.in ${CMAKE_CURRENT_BINARY_DIR}/zvdravik.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zvdravik.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
