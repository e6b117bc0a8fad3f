# Installed layout: bin/crowdslide finds its assets in ../share/crowdslide/assets; the sounds the
# build synthesises are merged into the same folder.
include(GNUInstallDirs)
if(TARGET crowdslide)
  install(TARGETS crowdslide RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY "${CROWDSLIDE_SOURCE_ASSETS}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/crowdslide/assets)
if(TARGET crowdslide_sounds OR TARGET crowdslide_icon)
  # web/ holds the browser build's smaller copies.
  install(DIRECTORY "${CROWDSLIDE_GENERATED_ASSETS}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/crowdslide/assets
          PATTERN web EXCLUDE)
endif()
install(FILES packaging/crowdslide.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/crowdslide.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/io.github.crowdslide.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME crowdslide)
set(CPACK_PACKAGE_VENDOR "Crowd Slide developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "One-finger 3D crowd-runner game")
set(CPACK_PACKAGE_CONTACT "Crowd Slide developers <crowdslide@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from dpkg-shlibdeps; Mesa's drivers (loaded at run time for drawing, headless
# through EGL too) and the font (opened by path) are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, fonts-dejavu-core")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackagingTools.cmake")
include(CPack)
