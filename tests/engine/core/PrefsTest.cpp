#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "tests/support/PrivateFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class PrefsOnDisk : public ::testing::Test {
 protected:
  PrefsOnDisk() : dir(folder.Path() / "data") {}
  ~PrefsOnDisk() override { Prefs::Open({}); }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  static nlohmann::json Read(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
  }
  fs::path file() const { return dir / Prefs::FileName; }
  testing_support::PrivateFolder folder;
  fs::path dir;
};
}  // namespace

TEST_F(PrefsOnDisk, ChangesReachTheDiskOnFlushAndSurviveReopening) {
  Prefs::Open(dir);
  Prefs::SetInt("CurrentLevelCount", 3);
  Prefs::SetString("Name", "Аня");
  EXPECT_FALSE(fs::exists(file()));  // nothing until the end of the frame
  Prefs::Flush();
  EXPECT_EQ(Read(file())["CurrentLevelCount"], 3);
  Prefs::SetInt("CurrentLevelCount", 4);
  Prefs::Flush();
  EXPECT_EQ(Read(dir / "prefs.json.bak")["CurrentLevelCount"], 3);  // the previous file
  Prefs::Open(dir);
  EXPECT_EQ(Prefs::GetInt("CurrentLevelCount"), 4);
  EXPECT_EQ(Prefs::GetString("Name"), "Аня");
  EXPECT_EQ(Prefs::GetInt("Missing", 9), 9);
  EXPECT_EQ(Prefs::GetInt("Name", 1), 1);  // a string is not an integer
}

TEST_F(PrefsOnDisk, AStringThatIsNotUtf8DoesNotStopLaterChangesReachingTheDisk) {
  Prefs::Open(dir);
  Prefs::SetString("Name", std::string("bad \xff byte"));
  Prefs::SetInt("CoinAmount", 7);
  Prefs::Flush();
  Prefs::SetInt("CoinAmount", 8);
  Prefs::Flush();
  EXPECT_EQ(Read(file())["CoinAmount"], 8);
}

TEST_F(PrefsOnDisk, ACrashBetweenWriteAndRenameLeavesTheOldValues) {
  Prefs::Open(dir);
  Prefs::SetInt("CoinAmount", 100);
  Prefs::Flush();
  // The crash: a new temporary file was half written, the rename never happened.
  Write(dir / "prefs.json.tmp", "{\"CoinAmount\": 2");
  Prefs::Open(dir);
  EXPECT_EQ(Prefs::GetInt("CoinAmount"), 100);
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
}

TEST_F(PrefsOnDisk, ACorruptFileIsKeptAsideReportedAndTheBackupUsed) {
  fs::create_directories(dir);
  Write(dir / "prefs.json.bak", "{\"CoinAmount\": 40}");
  // The last one is above the signed 64-bit range, where a signed read wraps it to -1.
  for (const char* broken : {"{\"CoinAmount\": ", "[1,2]", "{\"CoinAmount\": 1.5}", "{\"CoinAmount\": 99999999999}",
                             "{\"CoinAmount\": 18446744073709551615}"}) {
    Write(file(), broken);
    LogCapture log;
    Prefs::Open(dir);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << broken;
    EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt")) << broken;
    EXPECT_EQ(Prefs::GetInt("CoinAmount"), 40) << broken;
  }
  // With the backup broken too the store starts empty, and writes a good file back.
  Write(file(), "nonsense");
  Write(dir / "prefs.json.bak", "nonsense");
  LogCapture log;
  Prefs::Open(dir);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_FALSE(Prefs::HasKey("CoinAmount"));
  Prefs::Flush();
  EXPECT_TRUE(Read(file()).is_object());
}

TEST_F(PrefsOnDisk, FilesNestedDeepOrTooLargeAreKeptAsideWithAShortMessage) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const struct {
    std::string prefs, bak;
  } cases[] = {
      {"{\"CoinAmount\": " + deep + "}", "{\"CoinAmount\": 5}"},
      {deep, "{\"CoinAmount\": " + deep + "}"},
      {"{\"CoinAmount\": [" + std::string(200000, '1') + "]}", "{\"CoinAmount\": {\"a\": " + deep + "}}"},
      {"{\"k\": \"" + std::string(Prefs::MaxFileBytes, 'x') + "\"}", "{\"CoinAmount\": 5}"},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    Write(file(), c.prefs);
    Write(dir / "prefs.json.bak", c.bak);
    const bool bakUsable = c.bak == "{\"CoinAmount\": 5}";
    LogCapture log;
    Prefs::Open(dir);
    EXPECT_EQ(log.Count(LogLevel::Error), bakUsable ? 1 : 2);
    for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 600u) << line.text.substr(0, 600);
    EXPECT_EQ(Prefs::GetInt("CoinAmount", -1), bakUsable ? 5 : -1);
    std::ifstream kept(dir / "prefs.json.corrupt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.prefs);
    EXPECT_EQ(fs::exists(dir / "prefs.json.bak.corrupt"), !bakUsable);
    Prefs::Flush();
    EXPECT_TRUE(Read(file()).is_object());
  }
}

TEST_F(PrefsOnDisk, EachUnreadableFileIsKeptBesideTheFewBeforeIt) {
  fs::create_directories(dir);
  const int broken = Prefs::KeptCorrupt + 2;
  for (int i = 0; i < broken; ++i) {
    Write(file(), "broken " + std::to_string(i));
    Prefs::Open(dir);
  }
  auto read = [&](const std::string& name) {
    std::ifstream in(dir / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read("prefs.json.corrupt"), "broken " + std::to_string(broken - 1));
  for (int n = 1; n < Prefs::KeptCorrupt; ++n)
    EXPECT_EQ(read("prefs.json.corrupt." + std::to_string(n)), "broken " + std::to_string(broken - 1 - n));
  EXPECT_FALSE(fs::exists(dir / ("prefs.json.corrupt." + std::to_string(Prefs::KeptCorrupt))));
}

TEST_F(PrefsOnDisk, NonFilesInPlaceOfTheStoreOrItsBackupAreSetAsideOrReported) {
  // A broken store whose backup is a folder starts empty and moves both out of the way.
  fs::create_directories(dir / "prefs.json.bak" / "inside");
  Write(file(), "nonsense");
  {
    LogCapture log;
    Prefs::Open(dir);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("not a regular file"));
  }
  EXPECT_TRUE(fs::is_directory(dir / "prefs.json.bak.corrupt" / "inside"));
  Prefs::SetInt("CoinAmount", 1);
  Prefs::Flush();
  Prefs::SetInt("CoinAmount", 2);
  Prefs::Flush();
  EXPECT_EQ(Read(dir / "prefs.json.bak")["CoinAmount"], 1);

  // A folder that takes the backup's place later is said once; the store itself is still written.
  fs::remove(dir / "prefs.json.bak");
  fs::create_directories(dir / "prefs.json.bak" / "inside");
  LogCapture log;
  for (int i = 3; i < 10; ++i) {
    Prefs::SetInt("CoinAmount", i);
    Prefs::Flush();
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("cannot keep the backup"));
  EXPECT_EQ(Read(file())["CoinAmount"], 9);
  EXPECT_FALSE(fs::exists(dir / "prefs.json.bak.tmp"));
}

TEST_F(PrefsOnDisk, AWriteThatKeepsFailingIsSaidOnceRetriedAndKnown) {
  Prefs::Open(dir);
  Prefs::SetInt("CoinAmount", 10);
  Prefs::Flush();
  EXPECT_FALSE(Prefs::WriteFailing());
  fs::create_directories(dir / "prefs.json.tmp" / "inside");  // in the way of every write
  LogCapture log;
  Prefs::SetInt("CoinAmount", 11);
  for (int frame = 0; frame < 100; ++frame) Prefs::Flush();
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(Prefs::WriteFailing());
  EXPECT_TRUE(Prefs::Dirty());
  EXPECT_EQ(Read(file())["CoinAmount"], 10);  // the old file is intact

  // Other failures are said too, once each: a folder in the store's place stops both the
  // backup and the store.
  fs::remove_all(dir / "prefs.json.tmp");
  fs::rename(file(), dir / "saved");
  fs::create_directories(file() / "inside");
  for (int frame = 0; frame < 100; ++frame) Prefs::Flush();
  EXPECT_EQ(log.Count(LogLevel::Error), 3);

  // Once the way is clear the next frame stores the change.
  fs::remove_all(file());
  fs::rename(dir / "saved", file());
  Prefs::Flush();
  EXPECT_FALSE(Prefs::WriteFailing());
  EXPECT_EQ(Read(file())["CoinAmount"], 11);
  EXPECT_TRUE(log.Contains("settings stored again in " + file().string()));

  // Still known once the store is closed, for the run's exit code.
  fs::create_directories(dir / "prefs.json.tmp" / "inside");
  Prefs::SetInt("CoinAmount", 12);
  Prefs::Close();
  EXPECT_TRUE(Prefs::WriteFailing());
}
