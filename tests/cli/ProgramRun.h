#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TracedChild.h"

namespace tredlix::cli::testing {

struct ProgramResult {
  int ExitCode = -1;  // 128 + signal number when a signal ended it
  std::string Out;
  std::string Err;
};

using Environment = std::map<std::string, std::string>;

// Runs the built tredlixctl in `folder` with stdin from /dev/null.
ProgramResult RunTredlixctl(const std::vector<std::string>& arguments, const Environment& environment,
                            const std::filesystem::path& folder);

// As RunTredlixctl, but traced: `stop` sees each system call's entry and exit; once it answers
// true, the program is sent `signal` and runs on untraced.
ProgramResult SignalAtSystemCall(const std::vector<std::string>& arguments, const Environment& environment,
                                 const std::filesystem::path& folder,
                                 const std::function<bool(const tredlix::testing::SystemCall&)>& stop, int signal);

// Starts tredlixctl, waits for its first line of output, then interrupts it as Ctrl+C would.
ProgramResult InterruptAfterFirstLine(const std::vector<std::string>& arguments, const Environment& environment,
                                      const std::filesystem::path& folder);

}  // namespace tredlix::cli::testing
