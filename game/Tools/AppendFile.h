#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>

namespace Tools {

// Opens `file` for appending, creating it when absent. A symbolic link in its place is refused,
// so whoever may write the folder cannot send the game's lines into a file of their choosing;
// `mustBeNew` also refuses a file that is already there. Null when it cannot be opened.
std::shared_ptr<std::FILE> OpenForAppend(const std::filesystem::path& file, bool mustBeNew);

}  // namespace Tools
