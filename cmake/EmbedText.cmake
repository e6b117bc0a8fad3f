# Run as a script (cmake -P): writes a header that holds text files as string constants, so shader
# sources can be kept as files of their own and still be part of the program.
# -DOUTPUT=<header> -DNAMESPACE=<C++ namespace> -DFILES=<file|file|...>: each file becomes
# `inline constexpr std::string_view <its name without extension>`.
string(REPLACE "|" ";" FILES "${FILES}")
set(text "// Generated at build time from text files; edit those, not this.\n#pragma once\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n")
foreach(file ${FILES})
  get_filename_component(name "${file}" NAME_WE)
  file(READ "${file}" content)
  string(FIND "${content}" ")text\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file}: holds )text\" which would end its string early")
  endif()
  string(APPEND text "\ninline constexpr std::string_view ${name} = R\"text(${content})text\";\n")
endforeach()
string(APPEND text "\n}  // namespace ${NAMESPACE}\n")
# Only a changed text touches the header, so an unchanged one rebuilds nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
