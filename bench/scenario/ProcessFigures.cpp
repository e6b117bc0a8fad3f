/*
 * Runs a program to its end with its output discarded, and returns the wall-clock time from just
 * before the spawn until the wait returns, with the exit code.
 */
#include "bench/scenario/ProcessFigures.h"

#include <chrono>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace bench {

ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  // argv wants non-const pointers; they point into the caller's strings, which outlive the call.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns an error number rather than setting errno, so nonzero means failure.
  if (failed) throw std::runtime_error("cannot start " + program);

  int status = 0;
  if (waitpid(pid, &status, 0) != pid) throw std::runtime_error("lost the process " + program);
  ProcessRun run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A process ended by a signal has no exit status and is reported as -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace bench
