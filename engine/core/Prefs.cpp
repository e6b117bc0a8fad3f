#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

void SyncPath(const fs::path& p, bool directory) {
  const int fd = ::open(p.c_str(), directory ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void WriteAll(const fs::path& p, const std::string& text) {
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw Error(p.string() + ": cannot write: " + std::strerror(errno));
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string why = std::strerror(errno);
      ::close(fd);
      throw Error(p.string() + ": cannot write: " + why);
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) throw Error(p.string() + ": cannot sync: " + std::strerror(errno));
}

// A 32-bit integer of the file. The parser keeps numbers above the signed 64-bit range as
// unsigned ones, which a signed read would wrap into range (18446744073709551615 as -1).
std::optional<int> AsInt(const nlohmann::json& v) {
  constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)) return static_cast<int>(v.get<std::uint64_t>());
  } else if (v.is_number_integer()) {
    const std::int64_t i = v.get<std::int64_t>();
    if (i >= lowest && i <= highest) return static_cast<int>(i);
  }
  return std::nullopt;
}

fs::path WithSuffix(const fs::path& p, const char* suffix) { return fs::path(p.string() + suffix); }

}  // namespace

Prefs::State& Prefs::S() {
  static State state;
  return state;
}

const fs::path& Prefs::FilePath() { return S().file; }

bool Prefs::Load(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (!fs::exists(status)) return false;
  // A folder, a pipe or a device in its place would block or never end.
  if (!fs::is_regular_file(status)) throw Error(file.string() + ": not a regular file");
  const auto size = fs::file_size(file, ec);
  if (ec) throw Error(file.string() + ": cannot read: " + ec.message());
  if (size > MaxFileBytes)
    throw Error(file.string() + ": " + std::to_string(size) + " bytes, more than the " +
                std::to_string(MaxFileBytes) + " stored settings may take");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Error(file.string() + ": cannot read: " + std::strerror(errno));
  std::stringstream buffer;
  buffer << in.rdbuf();
  nlohmann::json j;
  try {
    j = JsonText::Parse(buffer.str());
  } catch (const std::exception& e) {
    throw Error(file.string() + ": not a JSON object" + JsonText::Describe(e));
  }
  if (!j.is_object()) throw Error(file.string() + ": not a JSON object");
  std::map<std::string, Value> values;
  for (auto& [key, v] : j.items()) {
    if (auto i = AsInt(v))
      values[key] = *i;
    else if (v.is_string())
      values[key] = v.get<std::string>();
    else
      throw Error(file.string() + ": /" + key + ": expected a 32-bit integer or a string, got " +
                  JsonText::Excerpt(v, 60));
  }
  S().values = std::move(values);
  return true;
}

// Moves a file that cannot be read to "<file>.corrupt", first shifting earlier ones to
// ".corrupt.1" and up, so each stays for a look until KeptCorrupt newer ones followed it.
void Prefs::KeepAside(const fs::path& broken) {
  const fs::path newest = WithSuffix(broken, ".corrupt");
  const auto numbered = [&](int n) { return n == 0 ? newest : WithSuffix(newest, ("." + std::to_string(n)).c_str()); };
  std::error_code ec;
  fs::remove_all(numbered(KeptCorrupt - 1), ec);
  for (int n = KeptCorrupt - 2; n >= 0; --n)
    if (fs::exists(fs::symlink_status(numbered(n), ec))) fs::rename(numbered(n), numbered(n + 1), ec);
  fs::rename(broken, newest, ec);
  if (ec)
    Log::Error("cannot keep " + broken.string() + " aside as " + newest.string() + ": " + ec.message());
  else
    Log::Info("kept aside as " + newest.string());
}

void Prefs::Open(const fs::path& directory) {
  State& s = S();
  s = State{};
  if (directory.empty()) return;
  std::error_code ec;
  fs::create_directories(directory, ec);
  s.directory = directory;
  s.file = directory / FileName;
  fs::remove(WithSuffix(s.file, ".tmp"), ec);  // an interrupted write; the real file is intact
  try {
    Load(s.file);
  } catch (const std::exception& e) {
    Log::Error(std::string("stored settings unreadable (") + e.what() + ")");
    KeepAside(s.file);
    s.values.clear();
    const fs::path bak = WithSuffix(s.file, ".bak");
    try {
      if (Load(bak)) Log::Info("stored settings restored from " + bak.string());
    } catch (const std::exception& e2) {
      Log::Error(std::string("backup of the stored settings unreadable too (") + e2.what() +
                 "); starting with none");
      // Kept aside as well, or the next write would put a backup over it.
      KeepAside(bak);
      s.values.clear();
    }
    s.dirty = true;  // write a good file back at once
  }
}

void Prefs::Close() {
  Flush();
  const bool failing = S().failing;
  S() = State{};
  S().failing = failing;  // still known after the end of a run
}

bool Prefs::HasKey(const std::string& key) { return S().values.count(key) != 0; }

int Prefs::GetInt(const std::string& key, int defaultValue) {
  auto it = S().values.find(key);
  if (it == S().values.end()) return defaultValue;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  auto it = S().values.find(key);
  if (it == S().values.end()) return defaultValue;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
  S().values[key] = value;
  S().dirty = true;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  S().values[key] = value;
  S().dirty = true;
}

void Prefs::DeleteKey(const std::string& key) {
  if (S().values.erase(key)) S().dirty = true;
}

void Prefs::DeleteAll() {
  S().values.clear();
  S().dirty = true;
}

bool Prefs::Dirty() { return S().dirty; }

bool Prefs::WriteFailing() { return S().failing; }

void Prefs::Report(const std::string& failure) {
  State& s = S();
  const auto now = std::chrono::steady_clock::now();
  // A failure that stays (a full disk) is said once a minute, not once a frame.
  auto [it, fresh] = s.reported.try_emplace(failure, now);
  if (!fresh && now - it->second < std::chrono::minutes(1)) return;
  it->second = now;
  Log::Error(failure);
}

void Prefs::Flush() {
  State& s = S();
  if (!s.dirty) return;
  s.dirty = false;
  if (s.file.empty()) return;
  nlohmann::json j = nlohmann::json::object();
  // The key is captured by name: clang 14 cannot capture a structured binding.
  for (auto& [key, v] : s.values) std::visit([&j, &k = key](auto& x) { j[k] = x; }, v);
  // A stored string that is not UTF-8 is written with replacement characters rather than
  // failing every later write.
  const std::string text = j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  const fs::path tmp = WithSuffix(s.file, ".tmp");
  try {
    WriteAll(tmp, text);
    std::error_code ec;
    if (fs::exists(s.file, ec)) KeepBackup();
    fs::rename(tmp, s.file);
    SyncPath(s.directory, true);
  } catch (const std::exception& e) {
    std::error_code ec;
    fs::remove(tmp, ec);  // a half-written copy only takes room; the real file is untouched
    s.dirty = true;       // try again at the end of the next frame
    if (!s.failing) s.reported.clear();
    s.failing = true;
    Report(std::string("cannot store settings: ") + e.what());
    return;
  }
  if (s.failing) Log::Info("settings stored again in " + s.file.string());
  s.failing = false;
}

// The file before this write becomes the backup through a second name, so the real name always
// holds a complete file. A backup that cannot be made is reported but does not stop the write.
void Prefs::KeepBackup() {
  State& s = S();
  const fs::path bak = WithSuffix(s.file, ".bak");
  const fs::path bakTmp = WithSuffix(s.file, ".bak.tmp");
  std::error_code ec;
  fs::remove(bakTmp, ec);
  if (::link(s.file.c_str(), bakTmp.c_str()) == 0) {
    fs::rename(bakTmp, bak, ec);
    if (ec) fs::remove(bakTmp);
  } else {
    fs::copy_file(s.file, bak, fs::copy_options::overwrite_existing, ec);
  }
  if (ec) Report("cannot keep the backup " + bak.string() + ": " + ec.message());
}

}  // namespace engine
