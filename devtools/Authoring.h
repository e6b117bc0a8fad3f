#pragma once
#include <filesystem>

namespace devtools {

// `crowdslide --author refresh`: builds every level of the level list, runs the authoring aids
// (each portal's label refresh, each finish stair's step layout) and writes the values they
// change back into the files that author them, one line per change on stdout. Returns the exit
// code: 1 when a level cannot be built or a file cannot be written.
int RunAuthoringRefresh(const std::filesystem::path& assets);

}  // namespace devtools
