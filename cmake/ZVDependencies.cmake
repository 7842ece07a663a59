# The libraries the runtime libraries are built on. The build includes this file, and so does
# the installed package's configuration, so that both find the same ones.
find_package(PkgConfig REQUIRED)
foreach(dependency IN ITEMS "CAIRO;cairo" "FREETYPE;freetype2" "HARFBUZZ;harfbuzz")
  list(GET dependency 0 prefix)
  list(GET dependency 1 module)
  # A program that found the same module under the same name already has its target.
  if(NOT TARGET PkgConfig::${prefix})
    pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET ${module})
  endif()
endforeach()
find_package(pugixml REQUIRED)
