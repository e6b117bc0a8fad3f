#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>

#include "tests/e2e/GameProcess.h"
#include "tests/support/Json.h"
#include "tests/support/Spawn.h"

namespace {

// Under the sanitizers every start costs seconds: a short pass there, the full count against the
// optimised build.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Kills = 30;
#else
constexpr int Kills = 200;
#endif

pid_t StartGame(const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {CROWDSLIDE_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return testing_support::SpawnQuietly(std::move(words));
}

}  // namespace

// Killed at any moment while it keeps winning coins, the game leaves a stored settings file that
// reads, and the balance on disk never goes back.
TEST(CrashSafety, KilledAtRandomMomentsTheStoredCoinsNeverGoBack) {
  const PrivateFolder dataFolder;
  const std::filesystem::path& data = dataFolder.Path();
  // How long this build takes to win the first level, so that some runs live long enough to pay.
  const auto begin = std::chrono::steady_clock::now();
  const GameRun first = RunGame("--headless --autoplay --levels 1 --data-dir " + PrivateFolder().Path().string());
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const double toWin = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  std::mt19937 random(20261223);
  std::uniform_real_distribution<double> share(0, 1);
  int lastCoins = 0;
  int wins = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    const pid_t pid = StartGame({"--headless", "--autoplay", "--levels", "1000", "--data-dir", data.string()});
    ASSERT_GT(pid, 0);
    // Most kills come early, in start-up and the first seconds of play; one in ten after a win.
    const double ms = share(random) < 0.9 ? 20 + share(random) * 0.3 * toWin : toWin * (1 + 0.6 * share(random));
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto file = data / "prefs.json";
    if (!std::filesystem::exists(file)) continue;  // killed before the first change reached the disk
    testing_support::Json stored;
    ASSERT_NO_THROW(stored = testing_support::Json::Read(file)) << "after kill " << kill;
    const int coins = stored.IntOr("/CoinAmount", 0);
    ASSERT_GE(coins, lastCoins) << "after kill " << kill;
    if (coins > lastCoins) ++wins;
    lastCoins = coins;
  }
  EXPECT_GT(wins, 0) << "no coins were ever paid between the kills";
}
