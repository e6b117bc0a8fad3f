#pragma once
#include <string>
#include <string_view>

namespace engine::audio {

class AudioClip;

// The clips of the assets folder by relative path ("sounds/click.wav"): each WAV file is found
// through data::Assets::Resolve (so generated sounds beside the assets are found too), read on
// first use and shared by everything that plays it.
class AudioClips {
 public:
  // Null when the path leaves the assets folder or the file cannot be read; the reason goes to
  // `why` when given, else to the log, once per file.
  static const AudioClip* Load(std::string_view relativePath, std::string* why = nullptr);
  // Forgets every clip (tests); nothing may hold one any more.
  static void Clear();
};

}  // namespace engine::audio
