// The stored-settings file: the input is prefs.json of a scratch data folder. The store opens
// it, the values it holds are read, a new coin balance is set and written, and the store is
// opened again. Whatever the file held, nothing crashes, a usable file reads back exactly, a
// broken one is kept aside unchanged, and the new balance is never lost.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Prefs.h"
#include "tests/fuzz/Scratch.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* Coins = "CoinAmount";

struct Setup {
  Setup() : scratch("prefs") { fuzz::SilenceLog(); }
  fuzz::Scratch scratch;
};

fs::path Beside(const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); }

// The values of a file the store can use: an object of 32-bit integers and strings, nested no
// deeper than every JSON read allows.
std::optional<json> Usable(const uint8_t* data, size_t size) {
  json j;
  try {
    j = engine::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!j.is_object()) return std::nullopt;
  for (const auto& [key, v] : j.items()) {
    const bool isInt = v.is_number_unsigned() ? v.get<std::uint64_t>() <= INT_MAX
                                              : v.is_number_integer() && v.get<std::int64_t>() >= INT_MIN &&
                                                    v.get<std::int64_t>() <= INT_MAX;
    if (!isInt && !v.is_string()) return std::nullopt;
  }
  return j;
}

// Whether the open store reads `value` under `key`; two defaults tell a stored value from one.
bool Reads(const std::string& key, const json& value) {
  if (value.is_string())
    return engine::Prefs::GetString(key, "a") == value.get<std::string>() &&
           engine::Prefs::GetString(key, "b") == value.get<std::string>();
  return engine::Prefs::GetInt(key, 0) == value.get<int>() && engine::Prefs::GetInt(key, 1) == value.get<int>();
}

// Whether the open store holds every value of `values` but the one under `except`.
bool Holds(const json& values, const std::string& except) {
  for (const auto& [key, value] : values.items())
    if (key != except && !Reads(key, value)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  const fs::path& dir = setup.scratch.Path();
  const fs::path file = dir / engine::Prefs::FileName;
  for (const char* suffix : {"", ".tmp", ".bak", ".bak.tmp", ".corrupt"}) fs::remove(Beside(file, suffix));
  setup.scratch.Write(engine::Prefs::FileName, data, size);
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::optional<json> usable = Usable(data, size);

  engine::Prefs::Open(dir);
  if (usable) {
    fuzz::Check(!fs::exists(Beside(file, ".corrupt")), "a usable file is not put aside");
    fuzz::Check(Holds(*usable, ""), "a usable file reads back exactly");
  } else {
    fuzz::Check(fuzz::ReadAll(Beside(file, ".corrupt")) == input, "a broken file is kept aside unchanged");
    fuzz::Check(!engine::Prefs::HasKey(Coins), "a broken file without a backup leaves the store empty");
  }

  const int balance = static_cast<int>(size % 100000) * 7 + 1;
  engine::Prefs::SetInt(Coins, balance);
  engine::Prefs::Flush();
  if (usable) fuzz::Check(fuzz::ReadAll(Beside(file, ".bak")) == input, "the file before a write is the backup");
  const json written = json::parse(fuzz::ReadAll(file), nullptr, false);
  fuzz::Check(written.is_object() && written.value(Coins, json()) == balance, "the write holds the new balance");
  engine::Prefs::Close();

  engine::Prefs::Open(dir);
  fuzz::Check(engine::Prefs::GetInt(Coins, -1) == balance, "the new balance survives reopening");
  if (usable) fuzz::Check(Holds(*usable, Coins), "the values of the file survive the write");
  engine::Prefs::Close();
  return 0;
}
