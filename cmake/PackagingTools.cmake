# Read by cpack before it packs. Without these tools CPack's Debian generator either stops with a
# vague message or, worse, writes a package whose Depends lacks every linked library.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool file dpkg-shlibdeps)
    find_program(_crowdslide_tool ${tool})
    if(NOT _crowdslide_tool)
      message(FATAL_ERROR "cpack -G DEB needs '${tool}' (Debian packages file and dpkg-dev; scripts/install-deps installs them)")
    endif()
    unset(_crowdslide_tool CACHE)
  endforeach()
endif()
