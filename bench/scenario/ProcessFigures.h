#pragma once
// A whole process timed from spawn to exit.
#include <string>
#include <vector>

namespace bench {

struct ProcessRun {
  double seconds = 0;
  int exitCode = -1;
};

// Runs `program` with `arguments`, its output thrown away, and waits for it.
ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace bench
