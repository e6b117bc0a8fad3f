#pragma once
#include "engine/math/Math.h"

namespace engine {

// The primary pointer (mouse button 0 or the first touch) as seen by this frame.
// The platform layer, a replay or a test feeds it between frames; positions are pixels from
// the bottom-left corner of the screen.
class Input {
 public:
  static bool PointerDown() { return down_; }  // went down this frame
  static bool PointerHeld() { return held_; }  // held this frame (also the frame it went down)
  static bool PointerUp() { return up_; }      // went up this frame
  static vec2 PointerPosition() { return position_; }

  // Starts the events of a new frame: the went-down and went-up flags clear.
  static void BeginFrame() {
    down_ = false;
    up_ = false;
    held_ = pressed_;
  }
  static void Press(vec2 position) {
    position_ = position;
    if (!pressed_) down_ = true;
    pressed_ = held_ = true;
  }
  static void Move(vec2 position) { position_ = position; }
  static void Release(vec2 position) {
    position_ = position;
    if (pressed_) up_ = true;
    pressed_ = false;
    held_ = down_;  // a press and release inside one frame still counts as held for it
  }
  static void Reset() {
    down_ = held_ = up_ = pressed_ = false;
    position_ = vec2(0);
  }

 private:
  static inline bool down_ = false, held_ = false, up_ = false, pressed_ = false;
  static inline vec2 position_{0};
};

}  // namespace engine
