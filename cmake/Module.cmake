# Helpers shared by every target of our own code.

# Warnings as errors on our own code only; third-party headers come in as SYSTEM.
function(crowdslide_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers
    # GCC 12 at -O3 reports overlapping copies inside std::string's own code (a known false positive).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# Precompiled headers: the heavy, stable system and third-party headers that most files include.
# Our own headers stay out of it, so editing one of them rebuilds only the files that include it.
# Plain targets share one made for engine_core, the GoogleTest programs one made for engine_tests
# that adds GoogleTest; every target that reuses one has the same flags and the same definitions.
# The browser build compiles without it, and so do the libraries of GCC's optimised build: at -O3
# GCC 12 reports array bounds and string overflows inside the standard library's own code (false
# positives it keeps quiet about when the same headers are parsed in the file rather than
# precompiled).
set(CROWDSLIDE_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <sstream> <string> <string_view> <unordered_map> <vector>
  <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtx/quaternion.hpp>)

# crowdslide_precompile(<target> PLAIN|GTEST): gives the target one of the two shared headers.
function(crowdslide_precompile target kind)
  if(EMSCRIPTEN OR (kind STREQUAL "PLAIN" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE STREQUAL "Release"))
    return()
  endif()
  if(kind STREQUAL "PLAIN")
    set(owner engine_core)
    set(headers ${CROWDSLIDE_PCH_HEADERS})
  else()
    set(owner engine_tests)
    set(headers ${CROWDSLIDE_PCH_HEADERS} <gtest/gtest.h>)
  endif()
  if(target STREQUAL owner)
    target_precompile_headers(${target} PRIVATE ${headers})
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# crowdslide_test_program(<target>): a GoogleTest program. Even in the optimised build its own files
# are compiled without optimisation: they call into the optimised libraries, and generating
# optimised code for test bodies run once was most of a clean build's time.
function(crowdslide_test_program target)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${target} PRIVATE -O0)
  endif()
  crowdslide_precompile(${target} GTEST)
endfunction()

# crowdslide_module(<name> SOURCES ... DEPS ...): one engine library, linked only downward.
function(crowdslide_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(engine_${name} STATIC ${M_SOURCES})
  add_library(engine::${name} ALIAS engine_${name})
  target_include_directories(engine_${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(engine_${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  crowdslide_warnings(engine_${name})
  # SDL's compile flags define _REENTRANT, which the shared precompiled header was made without.
  if(NOT "PkgConfig::SDL2" IN_LIST M_PRIVATE_DEPS)
    crowdslide_precompile(engine_${name} PLAIN)
  endif()
endfunction()

# Adds every CMakeLists.txt found one level below `dir`, so modules can be added
# without editing a shared list.
# CROWDSLIDE_MODULES, when set, limits the build to the named folders (engine modules, and
# "game"/"devtools"/"app"/"tools" at the top), so one module can be built while others are half-way.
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
  # math and core come first: every other module builds on them (and reuses core's precompiled
  # header, which must exist when it is named).
  foreach(base core math)
    list(FIND children "${dir}/${base}/CMakeLists.txt" at)
    if(at GREATER -1)
      list(REMOVE_AT children ${at})
      list(PREPEND children "${dir}/${base}/CMakeLists.txt")
    endif()
  endforeach()
  foreach(child ${children})
    get_filename_component(child_dir "${child}" DIRECTORY)
    get_filename_component(child_name "${child_dir}" NAME)
    crowdslide_wanted(${child_name} wanted)
    if(wanted OR child_name STREQUAL "math" OR child_name STREQUAL "core")
      add_subdirectory("${child_dir}")
    endif()
  endforeach()
endfunction()

# crowdslide_embed_text(<target> <header> <namespace> FILES ...): the files' texts as constants of
# a header generated at build time (see EmbedText.cmake), included as "<header>". Regenerated
# whenever one of the files changes.
function(crowdslide_embed_text target header namespace)
  cmake_parse_arguments(E "" "" "FILES" ${ARGN})
  set(dir "${CMAKE_BINARY_DIR}/generated")
  set(output "${dir}/${header}")
  list(TRANSFORM E_FILES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  list(JOIN E_FILES "|" files)
  add_custom_command(OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${output}" "-DNAMESPACE=${namespace}" "-DFILES=${files}"
            -P "${CMAKE_SOURCE_DIR}/cmake/EmbedText.cmake"
    DEPENDS ${E_FILES} "${CMAKE_SOURCE_DIR}/cmake/EmbedText.cmake"
    COMMENT "Embedding ${header}" VERBATIM)
  target_sources(${target} PRIVATE "${output}")
  target_include_directories(${target} PRIVATE "${dir}")
endfunction()
