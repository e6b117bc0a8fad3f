# Helpers shared by every target of our own code.

# Warnings as errors on our own code only; third-party headers come in as SYSTEM.
function(crowdslide_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers
    # GCC 12 at -O3 reports overlapping copies inside std::string's own code (a known false positive).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# crowdslide_module(<name> SOURCES ... DEPS ...): one engine library, linked only downward.
function(crowdslide_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(engine_${name} STATIC ${M_SOURCES})
  add_library(engine::${name} ALIAS engine_${name})
  target_include_directories(engine_${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(engine_${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  crowdslide_warnings(engine_${name})
endfunction()

# Adds every CMakeLists.txt found one level below `dir`, so modules can be added
# without editing a shared list.
# CROWDSLIDE_MODULES, when set, limits the build to the named folders (engine modules, and
# "game"/"app"/"tools" at the top), so one module can be built while others are half-way.
set(CROWDSLIDE_MODULES "" CACHE STRING "Folders to build (empty: all)")

function(crowdslide_wanted name out)
  if(CROWDSLIDE_MODULES STREQUAL "" OR name IN_LIST CROWDSLIDE_MODULES)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(crowdslide_add_subdirs dir)
  file(GLOB children CONFIGURE_DEPENDS "${dir}/*/CMakeLists.txt")
  list(SORT children)
  foreach(child ${children})
    get_filename_component(child_dir "${child}" DIRECTORY)
    get_filename_component(child_name "${child_dir}" NAME)
    crowdslide_wanted(${child_name} wanted)
    if(wanted OR child_name STREQUAL "math" OR child_name STREQUAL "core")
      add_subdirectory("${child_dir}")
    endif()
  endforeach()
endfunction()
