/*
 * Reads a whole pointer recording up front, then feeds its events to the input as their frames
 * come. The constructor throws on the first bad line, so playback can rely on events_ being in
 * frame order, with every held or up preceded by a down. BeforeStep walks the events once with
 * next_, while pressed_ and last_ carry the pointer through frames that have no event.
 */
#include "devtools/InputReplay.h"

#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"

namespace devtools {
namespace {

using nlohmann::json;

float Coordinate(const json& line, const char* key, const std::string& where) {
  const auto v = line.find(key);
  if (v == line.end() || !v->is_number()) throw engine::Error(where + "\"" + key + "\" must be a number of pixels");
  return v->get<float>();
}

// A recorded line is under 100 bytes; a longer one is not a replay, and reading it whole could
// take any amount of memory.
constexpr size_t MaxLineBytes = 4096;

// The next line without its end, or false at the end of the file.
bool ReadLine(std::istream& in, std::string& text, const std::string& where) {
  text.clear();
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    // An empty line returns true with empty text, and a last line without a newline is still
    // returned; only the end of the file with nothing read gives false.
    if (c == '\n') return true;
    if (text.size() == MaxLineBytes)
      throw engine::Error(where + "the line is longer than " + std::to_string(MaxLineBytes) + " bytes");
    text.push_back(static_cast<char>(c));
  }
  return !text.empty();
}

}  // namespace

InputReplay::InputReplay(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    throw engine::Error("cannot read the replay " + file.string() +
                        (std::filesystem::exists(file, ec) ? ": not a regular file" : ": no such file"));
  std::ifstream in(file, std::ios::binary);
  if (!in) throw engine::Error("cannot read the replay " + file.string());
  bool pressed = false;
  int lineNumber = 0;
  bool sized = false;
  std::string text;
  // where is built before each read, so that an error inside ReadLine already names the line being
  // read.
  for (std::string where = file.string() + ":1: "; ReadLine(in, text, where);
       where = file.string() + ":" + std::to_string(lineNumber + 1) + ": ") {
    ++lineNumber;
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    // With exceptions turned off, broken JSON gives a discarded value, which is no object and so
    // fails the next check.
    const json line = json::parse(text, nullptr, false);
    if (!line.is_object()) throw engine::Error(where + "expected one JSON object on the line");
    if (!sized) {
      const auto screen = line.find("screen");
      // A side of 0 must be refused because Scaled divides by the recorded size.
      auto side = [&](size_t i) {
        return (*screen)[i].is_number_unsigned() && (*screen)[i].get<std::uint64_t>() >= 1 &&
               (*screen)[i].get<std::uint64_t>() <= 16384;
      };
      if (screen == line.end() || !screen->is_array() || screen->size() != 2 || !side(0) || !side(1))
        throw engine::Error(where + "the first line must give the screen size, {\"screen\":[width,height]}");
      screen_ = {(*screen)[0].get<float>(), (*screen)[1].get<float>()};
      sized = true;
      continue;
    }
    const auto frame = line.find("frame");
    // The upper bound keeps the frame within the range of an int.
    if (frame == line.end() || !frame->is_number_unsigned() || frame->get<std::uint64_t>() > (1U << 30))
      throw engine::Error(where + "\"frame\" must be a whole number from 0");
    Event e{frame->get<int>(), Kind::Down, {Coordinate(line, "x", where), Coordinate(line, "y", where)}};
    // Equal frames are allowed, since a press and a release can share one.
    if (!events_.empty() && e.frame < events_.back().frame)
      throw engine::Error(where + "frame " + std::to_string(e.frame) + " comes after frame " +
                          std::to_string(events_.back().frame));
    const auto pointer = line.find("pointer");
    const std::string kind = pointer != line.end() && pointer->is_string() ? pointer->get<std::string>() : "";
    if (kind == "down") e.kind = Kind::Down;
    else if (kind == "held") e.kind = Kind::Held;
    else if (kind == "up") e.kind = Kind::Up;
    else throw engine::Error(where + "\"pointer\" must be \"down\", \"held\" or \"up\"");
    // One comparison catches both mistakes: a down while pressed, and a held or up while not
    // pressed.
    if ((e.kind == Kind::Down) == pressed)
      throw engine::Error(where + (pressed ? "the pointer goes down while it is already down"
                                           : "the pointer is " + kind + " without going down first"));
    pressed = e.kind != Kind::Up;
    events_.push_back(e);
  }
  if (!sized) throw engine::Error(file.string() + ":1: the file is empty; it must start with the screen size");
}

engine::vec2 InputReplay::Scaled(engine::vec2 recorded) const {
  const engine::vec2 screen(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  // Each axis scales on its own: a point at 100,50 recorded on 1000x500 becomes 200,100 on
  // 2000x1000.
  return screen == screen_ ? recorded : recorded * screen / screen_;
}

void InputReplay::BeforeStep(engine::Scene&, int frame) {
  using engine::Input;
  // Whatever the mouse did this frame is undone: the pointer carries on from the recording alone.
  Input::Reset();
  // The reset also dropped a press the recording still holds, so it is put back, followed by
  // BeginFrame so that it counts as an older press and not a new one.
  if (pressed_) {
    Input::Press(last_);
    Input::BeginFrame();
  } else {
    Input::Move(last_);
  }
  // Events of frames already passed are delivered too, so none is lost if a frame number is
  // skipped.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const Event& e = events_[next_];
    last_ = Scaled(e.position);
    if (e.kind == Kind::Up) Input::Release(last_);
    else Input::Press(last_);
    pressed_ = e.kind != Kind::Up;
  }
}

}  // namespace devtools
