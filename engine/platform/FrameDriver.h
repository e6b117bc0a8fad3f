#pragma once
#include <functional>

namespace engine::platform {

// Calls `step` once a frame until it returns false. On the desktop this loops and returns at
// the end; in the browser the page's animation frames call it, and this call gives control back
// to the page without returning, so whatever `step` uses must live on the heap.
void RunFrames(std::function<bool()> step);

}  // namespace engine::platform
