/*
 * Sends each line to the attached sinks in the order they were added, or to stderr while there are
 * none. Errors are counted before that choice, so the total does not depend on the sinks. A
 * LogCapture is itself a sink from construction to destruction, so Write prints nothing to stderr
 * while one lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {
struct Sinks {
  std::vector<std::pair<int, Log::Sink>> list;
  int nextId = 1;
  int errors = 0;
};
// Built on first use, so logging works even from the initializers of other static objects.
Sinks& State() {
  static Sinks sinks;
  return sinks;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  auto& s = State();
  if (level == LogLevel::Error) ++s.errors;
  if (s.list.empty()) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
    return;
  }
  // A sink removed by an earlier one still gets this line; one added meanwhile starts with the
  // next.
  const auto snapshot = s.list;  // a sink may add or remove sinks
  for (auto& [id, sink] : snapshot) sink(level, message);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  s.list.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  auto& l = State().list;
  l.erase(std::remove_if(l.begin(), l.end(), [id](auto& e) { return e.first == id; }), l.end());
}

int Log::ErrorCount() { return State().errors; }

// The sink holds this, so the object must stay at its address until the destructor removes the
// sink.
LogCapture::LogCapture()
    : id_(Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text == text;
  }));
}

bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
