#pragma once
#include <string>
#include <vector>

namespace devtools {

// The figures of a long autoplay run that show whether the game leaks or fails over time: wins
// and losses, error lines, the resident memory every 50 levels, the largest crowd and the
// copies the humans' pool holds.
class SoakSummary {
 public:
  static constexpr int SampleEvery = 50;

  void LevelEnded(bool won, int poolHumans);
  void CrowdSeen(int count) { maxCrowd_ = count > maxCrowd_ ? count : maxCrowd_; }
  std::string ToJson(int errors) const;
  // Resident memory of this process in megabytes; 0 when it cannot be read.
  static double ResidentMegabytes();

 private:
  int levels_ = 0;
  int wins_ = 0;
  int maxCrowd_ = 0;
  int poolHumans_ = 0;
  std::vector<double> rss_;
};

}  // namespace devtools
