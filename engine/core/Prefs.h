#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The stored settings: integers and strings by key, kept in memory and written to one JSON
// file. Changes reach the disk at the end of the frame through a temporary file, fsync and
// rename, so a crash leaves the old or the new file, never a broken one; the file before the
// last write is kept as ".bak". A file that cannot be read is moved aside as ".corrupt" (the
// few before it as ".corrupt.1" and up), reported, and the store falls back to ".bak", else to
// empty. A write that fails keeps the old file, is retried every frame and reported once per
// distinct failure (again after a minute).
class Prefs {
 public:
  static constexpr const char* FileName = "prefs.json";
  static constexpr std::uintmax_t MaxFileBytes = 1u << 20;  // a few keys take a few hundred bytes
  static constexpr int KeptCorrupt = 4;                      // unreadable files kept for a look

  // Opens the store in `directory` (created when missing); an empty path keeps it in memory.
  static void Open(const std::filesystem::path& directory);
  static void Close();  // writes pending changes and forgets the directory
  static const std::filesystem::path& FilePath();

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes pending changes now (the engine calls it at the end of every frame).
  static void Flush();
  static bool Dirty();
  // Whether the latest write failed, so changes are in memory only; still known after Close.
  static bool WriteFailing();

 private:
  using Value = std::variant<int, std::string>;
  struct State {
    std::filesystem::path directory;
    std::filesystem::path file;
    std::map<std::string, Value> values;
    bool dirty = false;
    bool failing = false;
    std::map<std::string, std::chrono::steady_clock::time_point> reported;  // failures said, and when
  };
  static bool Load(const std::filesystem::path& file);
  static void KeepAside(const std::filesystem::path& broken);
  static void KeepBackup();
  static void Report(const std::string& failure);
  static State& S();
};

}  // namespace engine
