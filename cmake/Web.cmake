# The browser build: WebAssembly and WebGL 2 through emscripten, with no download at build time.
# Header-only libraries come from a folder of links to just their headers, since the host's
# /usr/include on the include path would hide the WebAssembly C library.
set(web_headers "${CMAKE_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${web_headers}")
foreach(library nlohmann glm stb)
  if(NOT EXISTS "/usr/include/${library}")
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK "/usr/include/${library}" "${web_headers}/${library}" SYMBOLIC)
endforeach()
set(STB_INCLUDE_DIR "${web_headers}")

include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-include" "${web_headers}")
# clang 14 warns that the experimental coroutines it is given here will go in its next version.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# The same target names as the desktop's packages, so the modules link alike in both builds.
add_library(glm::glm INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(PkgConfig::GLES INTERFACE IMPORTED)
set_target_properties(PkgConfig::GLES PROPERTIES INTERFACE_LINK_OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
set_target_properties(PkgConfig::OPENAL PROPERTIES INTERFACE_LINK_LIBRARIES "openal")

# The sounds and the icons are made by a desktop build's generators, which run on this machine.
set(CROWDSLIDE_HOST_BUILD "${CMAKE_SOURCE_DIR}/build/release" CACHE PATH
    "A desktop build folder whose generators made the sounds and draw the icons")
# Where the game finds its assets inside the page's packaged files.
set(CROWDSLIDE_SOURCE_ASSETS "/assets")
set(CROWDSLIDE_GENERATED_ASSETS "/generated")
