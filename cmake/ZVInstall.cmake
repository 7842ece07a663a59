# Installs the runtime libraries with the layers they stand on, their headers, a CMake package
# (find_package(ZVDravik) gives ZVDravik::<library> with its dependencies) and a pkg-config
# file per flavour (zvdravik, zvdravik-fmx).
include(CMakePackageConfigHelpers)

set(ZV_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZVDravik)
get_property(libraries GLOBAL PROPERTY ZV_PACKAGE_LIBRARIES)

install(TARGETS ${libraries} EXPORT ZVDravikTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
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

# pkg-config names each layer before the ones it stands on, the reverse of the order they were
# declared in. One file per flavour: zvdravik (VCL, ZVVclDravikD270) and zvdravik-fmx
# (ZVFMXDravikD280), each with its runtime library and the layers beneath it alone.
foreach(flavour IN ITEMS VCL FMX)
  if(flavour STREQUAL "VCL")
    set(ZV_PKG_NAME zvdravik)
    set(ZV_PKG_FMX 0)
    set(runtime ZVVclDravikD270)
    set(left_out zv_fmx)
  else()
    set(ZV_PKG_NAME zvdravik-fmx)
    set(ZV_PKG_FMX 1)
    set(runtime ZVFMXDravikD280)
    set(left_out zv_ide)
  endif()
  set(ZV_PKG_LIBS "")
  foreach(library IN LISTS libraries)
    if(library MATCHES "^zv_" AND NOT library IN_LIST left_out)
      string(PREPEND ZV_PKG_LIBS "-l${library} ")
    endif()
  endforeach()
  string(PREPEND ZV_PKG_LIBS "-l${runtime} ")
  configure_file(cmake/zvdravik.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${ZV_PKG_NAME}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZV_PKG_NAME}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
