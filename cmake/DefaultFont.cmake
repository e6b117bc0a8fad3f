# The interface's font when a label names none: Debian's fonts-dejavu-core, at the path
# engine/ui/Font.h reads it from.
set(CROWDSLIDE_DEFAULT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
if(NOT EXISTS "${CROWDSLIDE_DEFAULT_FONT}")
  message(FATAL_ERROR "${CROWDSLIDE_DEFAULT_FONT} is missing: run scripts/install-deps")
endif()
