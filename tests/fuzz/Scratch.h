#pragma once
// What every fuzz target shares: a scratch folder of its own process, a silent log, and a
// check that stops the run with a message, which libFuzzer reports as a crash with its input.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

// A folder of the temporary folder that only this process owns (mkdtemp; libFuzzer's workers
// are processes), removed when the process ends normally.
class Scratch {
 public:
  explicit Scratch(const std::string& target) {
    std::string name = (std::filesystem::temp_directory_path() / ("crowdslide-fuzz-" + target + "-XXXXXX")).string();
    if (!::mkdtemp(name.data())) {
      std::perror(name.c_str());
      std::abort();
    }
    path_ = name;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Writes `size` bytes to a file relative to the folder, making its folders.
  void Write(const std::string& relativePath, const void* data, size_t size) const {
    const auto file = path_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(static_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
  }
  void Write(const std::string& relativePath, std::string_view text) const {
    Write(relativePath, text.data(), text.size());
  }

 private:
  std::filesystem::path path_;
};

// The loader logs every fault of a file; thousands of inputs a second would flood stderr.
inline void SilenceLog() {
  engine::Log::AddSink([](engine::LogLevel, std::string_view) {});
}

inline void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fuzz
