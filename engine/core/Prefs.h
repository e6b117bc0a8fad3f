#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The stored settings: integers and strings by key, kept in memory and written to one JSON
// file. Changes reach the disk at the end of the frame through a temporary file, fsync and
// rename, so a crash leaves the old or the new file, never a broken one; the file before the
// last write is kept as ".bak". A file that cannot be parsed is moved aside as ".corrupt",
// reported, and the store falls back to ".bak", else to empty.
class Prefs {
 public:
  static constexpr const char* FileName = "prefs.json";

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

 private:
  using Value = std::variant<int, std::string>;
  struct State {
    std::filesystem::path directory;
    std::filesystem::path file;
    std::map<std::string, Value> values;
    bool dirty = false;
  };
  static bool Load(const std::filesystem::path& file);
  static State& S();
};

}  // namespace engine
