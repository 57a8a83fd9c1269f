#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandTable.h"
#include "text/Language.h"

namespace tredlix::cli {

// The pieces the help is printed from; the manual page is made from the same pieces in English.
struct OptionHelp {
  std::string_view Short;  // "-d", or empty
  std::string_view Long;   // "--device DEVICE"
  Bilingual Meaning;
};

struct EnvironmentHelp {
  std::string_view Setting;  // "TREDLIX_SIMULATOR=FILE"
  Bilingual Meaning;
};

// "tredlixctl [--help] [--version] COMMAND [ARGUMENTS]"
std::string ToolUsage();
std::string_view ToolPurpose(Language language);
// The options taken before a command.
std::span<const OptionHelp> ToolOptions();
// "tredlixctl load PEDAL FILE [-d DEVICE] [--no-verify]"
std::string CommandUsage(const CommandEntry& entry);
// The options a command takes, --help last.
std::vector<OptionHelp> CommandOptions(const CommandEntry& entry);
// Each status and its meaning, broken into lines for a terminal: in English separated by
// semicolons, in Japanese one line each.
std::string_view ExitStatusHelp(Language language);
std::span<const EnvironmentHelp> EnvironmentHelps();

std::string ToolHelp(Language language);
std::string CommandHelp(const CommandEntry& entry, Language language);
std::string VersionText();
// The hint after a usage error.
std::string UsageHint(Language language);

}  // namespace tredlix::cli
