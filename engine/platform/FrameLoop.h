#pragma once
#include <exception>
#include <functional>

namespace engine::platform {

// Calls `step` once a frame until it returns false. On the desktop this loops and returns at
// the end, and an exception from `step` goes on to the caller. In the browser the page's
// animation frames call it, and this call gives control back to the page without returning, so
// whatever `step` uses must live on the heap; there an exception, with no caller left to catch
// it, stops the frames, goes to `failed` and is shown on the page.
void RunFrames(std::function<bool()> step, std::function<void(const std::exception&)> failed);

}  // namespace engine::platform
