#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandTable.h"

namespace tredlix::cli {

// The pieces the help is printed from; the manual page is made from the same pieces.
struct OptionHelp {
  std::string_view Short;  // "-d", or empty
  std::string_view Long;   // "--device DEVICE"
  std::string_view Meaning;
};

struct EnvironmentHelp {
  std::string_view Setting;  // "TREDLIX_SIMULATOR=FILE"
  std::string_view Meaning;
};

// "tredlixctl [--help] [--version] COMMAND [ARGUMENTS]"
std::string ToolUsage();
std::string_view ToolPurpose();
// The options taken before a command.
std::span<const OptionHelp> ToolOptions();
// "tredlixctl load PEDAL FILE [-d DEVICE] [--no-verify]"
std::string CommandUsage(const CommandEntry& entry);
// The options a command takes, --help last.
std::vector<OptionHelp> CommandOptions(const CommandEntry& entry);
// Each status and its meaning, separated by semicolons and broken into lines for a terminal.
std::string_view ExitStatusHelp();
std::span<const EnvironmentHelp> EnvironmentHelps();

std::string ToolHelp();
std::string CommandHelp(const CommandEntry& entry);
std::string VersionText();
// The hint after a usage error.
std::string UsageHint();

}  // namespace tredlix::cli
