/*
 * Keeps one entry for each normalised path until Clear, and owns the clips it hands out. Load
 * looks the path up and calls Read only on a miss.
 */
#include "engine/audio/AudioClips.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace engine::audio {
namespace {

struct Entry {
  std::unique_ptr<AudioClip> clip;  // null when the file cannot be used
  std::string why;
  bool logged = false;
};

std::unordered_map<std::string, Entry>& Library() {
  static std::unordered_map<std::string, Entry> library;
  return library;
}

Entry Read(const std::string& path) {
  Entry entry;
  const auto file = data::Assets::Resolve(path, &entry.why);
  if (!file) return entry;
  std::error_code ec;
  // With the error code, a check that fails counts as no file instead of throwing.
  if (!std::filesystem::is_regular_file(*file, ec)) {
    entry.why = "no such file";
    return entry;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->SetFile(path);
  if (clip->Load(*file, entry.why)) entry.clip = std::move(clip);
  return entry;
}

}  // namespace

const AudioClip* AudioClips::Load(std::string_view relativePath, std::string* why) {
  // Different spellings share one entry: sounds/./click.wav becomes sounds/click.wav.
  const std::string key = std::filesystem::path(relativePath).lexically_normal().generic_string();
  auto it = Library().find(key);
  // Failures are stored too, so a missing file is not looked for again before Clear.
  if (it == Library().end()) it = Library().emplace(key, Read(key)).first;
  Entry& entry = it->second;
  if (!entry.clip) {
    // Handing out the reason leaves the logged flag alone, so a later call without why still logs
    // it.
    if (why) {
      *why = entry.why;
    } else if (!entry.logged) {
      entry.logged = true;
      Log::Error("assets/" + key + ": " + entry.why);
    }
  }
  return entry.clip.get();
}

void AudioClips::Clear() { Library().clear(); }

}  // namespace engine::audio
