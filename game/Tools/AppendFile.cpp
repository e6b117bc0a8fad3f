/*
 * Opens a descriptor first, so that the refusals can be given as open flags, then wraps it in a
 * stream closed by its last shared owner.
 */
#include "Tools/AppendFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace Tools {

std::shared_ptr<std::FILE> OpenForAppend(const std::filesystem::path& file, bool mustBeNew) {
  const int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (mustBeNew ? O_EXCL : 0);
  const int fd = ::open(file.c_str(), flags, 0644);
  if (fd < 0) return nullptr;
  std::FILE* stream = ::fdopen(fd, "a");
  // Without a stream nothing else owns the descriptor.
  if (!stream) {
    ::close(fd);
    return nullptr;
  }
  return std::shared_ptr<std::FILE>(stream, [](std::FILE* f) { std::fclose(f); });
}

}  // namespace Tools
