#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

// Starts tredlixctl, waits for its first line of output, then interrupts it as Ctrl+C would.
ProgramResult InterruptAfterFirstLine(const std::vector<std::string>& arguments, const Environment& environment,
                                      const std::filesystem::path& folder);

}  // namespace tredlix::cli::testing
