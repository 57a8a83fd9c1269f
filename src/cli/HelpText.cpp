#include "cli/HelpText.h"

#include <cstdio>

#include "tredlix/BuildConfig.h"

namespace tredlix::cli {
namespace {

std::string UsageLine(const CommandEntry& entry) {
  std::string line = "Usage: tredlixctl " + std::string(entry.Name);
  if (!entry.Operands.empty()) line += " " + std::string(entry.Operands);
  if (entry.TakesDevice) line += " [-d N]";
  if (entry.TakesYes) line += " [--yes]";
  return line + "\n";
}

std::string OptionLine(const char* option, const char* meaning) {
  char line[160];
  std::snprintf(line, sizeof line, "  %-15s %s\n", option, meaning);
  return line;
}

}  // namespace

std::string ToolHelp() {
  std::string text =
      "Usage: tredlixctl [--help] [--version] COMMAND [ARGUMENTS]\n"
      "Reads and changes the settings of Tredlix USB foot pedals.\n"
      "\n"
      "Commands:\n";
  for (const CommandEntry& entry : Commands()) {
    char line[160];
    std::snprintf(line, sizeof line, "  %-10s %s\n", std::string(entry.Name).c_str(), std::string(entry.Summary).c_str());
    text += line;
  }
  text +=
      "\n"
      "Run 'tredlixctl COMMAND --help' for the arguments of a command.\n"
      "\n"
      "Exit status: 0 success; 1 no device, an unsupported device, a failed USB exchange or\n"
      "output that could not be written; 2 wrong usage; 3 a settings file that was rejected,\n"
      "could not be read or not saved.\n"
      "\n"
      "Environment:\n"
      "  TREDLIX_SIMULATOR=FILE  work with the simulated devices described in FILE\n"
      "  TREDLIX_DEBUG_LOG=1     append a debug log to Tredlix.log in the working folder\n";
  return text;
}

std::string CommandHelp(const CommandEntry& entry) {
  std::string text = UsageLine(entry) + std::string(entry.Details) + "\n\nOptions:\n";
  if (entry.TakesDevice) text += OptionLine("-d, --device N", "the device, numbered as 'tredlixctl list' shows (default 1)");
  if (entry.TakesYes) text += OptionLine("-y, --yes", "do not ask for confirmation");
  text += OptionLine("-h, --help", "show this help");
  return text;
}

std::string VersionText() { return "tredlixctl " + std::string(build::ProgramVersion) + "\n"; }

std::string UsageHint() { return "Try 'tredlixctl --help'.\n"; }

}  // namespace tredlix::cli
