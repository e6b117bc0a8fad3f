#pragma once
#include <cstdint>

namespace Quill::UI::Camera {

// The phase of a level, each with its own state camera.
enum class CameraState : std::int32_t { Start = 0, Process = 1, Win = 2, Fail = 3 };

}  // namespace Quill::UI::Camera
