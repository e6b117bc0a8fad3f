#include "devtools/InputRecorder.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/FloatText.h"
#include "engine/core/Input.h"

namespace devtools {
namespace {

// The shortest text that reads back as the same float, so a replay feeds the very same pixels.
std::string Number(float v) { return engine::ShortestFloatText(v); }

}  // namespace

InputRecorder::InputRecorder(const std::filesystem::path& file, int width, int height)
    : file_(file), out_(file, std::ios::trunc) {
  out_ << "{\"screen\":[" << width << "," << height << "]}\n";
  if (!out_) throw engine::Error("cannot write the recording " + file.string());
}

void InputRecorder::BeforeStep(engine::Scene&, int frame) {
  using engine::Input;
  auto line = [&](const char* kind) {
    const engine::vec2 p = Input::PointerPosition();
    out_ << "{\"frame\":" << frame << ",\"pointer\":\"" << kind << "\",\"x\":" << Number(p.x)
         << ",\"y\":" << Number(p.y) << "}\n";
  };
  // A press and a release inside one frame are both kept, in the order they can happen.
  if (Input::PointerDown()) line("down");
  if (Input::PointerUp()) line("up");
  else if (Input::PointerHeld() && !Input::PointerDown()) line("held");
  out_.flush();
  if (!out_) throw engine::Error("cannot write the recording " + file_.string());
}

}  // namespace devtools
