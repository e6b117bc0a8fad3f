#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class PrefsOnDisk : public ::testing::Test {
 protected:
  PrefsOnDisk() {
    dir = fs::temp_directory_path() /
          ("crowdslide-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  ~PrefsOnDisk() override {
    Prefs::Open({});
    fs::remove_all(dir);
  }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  static nlohmann::json Read(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
  }
  fs::path file() const { return dir / Prefs::FileName; }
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
