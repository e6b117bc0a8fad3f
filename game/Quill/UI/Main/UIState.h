#pragma once
#include <cstdint>

namespace Quill::UI::Main {

// The phase of a level, each with its own screen.
enum class UIState : std::int32_t { Start = 0, Process = 1, Win = 2, Fail = 3 };

}  // namespace Quill::UI::Main
