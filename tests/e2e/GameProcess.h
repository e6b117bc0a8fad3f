#pragma once
// Runs the real crowdslide binary and collects what it printed.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "tests/support/PrivateFolder.h"

struct GameRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// `environment` ("NAME=value ...") is set for the game alone.
inline GameRun RunGame(const std::string& arguments, const std::string& environment = "") {
  GameRun run;
  const std::string command = environment + " \"" + CROWDSLIDE_BINARY + "\" " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

using testing_support::PrivateFolder;
