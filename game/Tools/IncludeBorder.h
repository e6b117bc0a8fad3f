#pragma once
#include <cstdint>

namespace Tools {

// Which borders of a range count as inside it.
enum class IncludeBorder : std::int32_t { None = 0, Min = 1, Max = 2, All = 3 };

}  // namespace Tools
