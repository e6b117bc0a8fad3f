/*
 * Gathers running totals as levels finish and writes them out as one JSON object. LevelEnded feeds
 * the counters and takes a memory sample on some of its calls; ToJson only reads, so it can be
 * called at any point of a run.
 */
#include "devtools/SoakSummary.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace devtools {

void SoakSummary::LevelEnded(bool won, int poolHumans) {
  ++levels_;
  wins_ += won ? 1 : 0;
  poolHumans_ = std::max(poolHumans_, poolHumans);
  // The count is raised first, so the first sample falls at level 50; 120 levels leave two
  // samples.
  if (levels_ % SampleEvery == 0) rss_.push_back(ResidentMegabytes());
}

std::string SoakSummary::ToJson(int errors) const {
  std::string rss;
  for (double mb : rss_) {
    char text[32];
    // The comma depends on the text so far: 80 and 81.5 give "80.0,81.5".
    std::snprintf(text, sizeof text, "%s%.1f", rss.empty() ? "" : ",", mb);
    rss += text;
  }
  return "{\"summary\":true,\"levels\":" + std::to_string(levels_) + ",\"wins\":" + std::to_string(wins_) +
         ",\"losses\":" + std::to_string(levels_ - wins_) + ",\"errors\":" + std::to_string(errors) + ",\"rss_mb\":[" +
         rss + "],\"max_crowd\":" + std::to_string(maxCrowd_) + ",\"pool_humans\":" + std::to_string(poolHumans_) + "}";
}

double SoakSummary::ResidentMegabytes() {
  // The second figure of statm is the resident set, in pages.
  std::ifstream statm("/proc/self/statm");
  long long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  // 25600 pages of 4096 bytes come to 100 megabytes.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace devtools
