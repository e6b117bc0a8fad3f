/*
 * Makes a uniquely named temporary folder on construction and removes it with its contents on
 * destruction.
 */
#include "devtools/CheckFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Errors.h"

namespace devtools {

CheckFolder::CheckFolder() {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "crowdslide-check-XXXXXX").string();
  // mkdtemp replaces the X's in pattern itself, so the folder's real name is known only after this
  // call.
  if (!mkdtemp(pattern.data()))
    throw engine::Error("cannot make a folder for the check (" + pattern + "): " + std::strerror(errno));
  folder_ = pattern;
}

CheckFolder::~CheckFolder() {
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
  if (ec) std::fprintf(stderr, "crowdslide: cannot remove %s: %s\n", folder_.c_str(), ec.message().c_str());
}

}  // namespace devtools
