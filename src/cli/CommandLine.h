#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/CommandTable.h"

namespace tredlix::cli {

struct CommandLine {
  std::optional<CommandKind> Command;  // none with --help or --version alone
  bool Help = false;
  bool Version = false;
  int Device = 1;                      // 1-based, in discovery order
  int Pedal = 0;                       // 1-based; save and load only
  std::string File;
  bool Yes = false;
};

struct CommandLineParse {
  std::optional<CommandLine> Line;
  std::string Error;  // why the arguments were refused
};

// The arguments after the program name.
CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace tredlix::cli
