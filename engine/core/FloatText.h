#pragma once
#include <string>

namespace engine {

// The shortest decimal text that reads back as the same float ("0.1" for 0.1f), without
// std::to_chars for floating point, which not every standard library the game builds with has.
std::string ShortestFloatText(float v);

}  // namespace engine
