#include "cli/HelpText.h"

#include <array>

#include "cli/CommandLine.h"
#include "tredlix/BuildConfig.h"

namespace tredlix::cli {
namespace {

constexpr std::array<OptionHelp, 2> ToolOptionTable{{
    {"-h", "--help", "print this help; after a command, the help of that command"},
    {"-V", "--version", "print the version"},
}};

constexpr OptionHelp DeviceOption{"-d", "--device DEVICE",
                                  "the device by number (default 1), path or serial number, as 'list' shows them"};
constexpr OptionHelp CommandHelpOption{"-h", "--help", "show this help"};

constexpr std::array<EnvironmentHelp, 2> EnvironmentTable{{
    {"TREDLIX_SIMULATOR=FILE", "work with the simulated devices described in FILE"},
    {"TREDLIX_DEBUG_LOG=1", "append a debug log to Tredlix.log in the working folder"},
}};

// Appends rather than concatenates: gcc 12 warns falsely about "literal" + std::string at -O2.
void AppendPadded(std::string& text, std::string_view item, std::size_t width) {
  text += item;
  if (item.size() < width) text.append(width - item.size(), ' ');
}

void AppendOptionLine(std::string& text, const OptionHelp& option) {
  std::string names(option.Short.empty() ? "    " : option.Short);
  if (!option.Short.empty()) names += ", ";
  names += option.Long;
  text += "  ";
  AppendPadded(text, names, 20);
  text += ' ';
  text += option.Meaning;
  text += '\n';
}

}  // namespace

std::string ToolUsage() {
  std::string text = "tredlixctl";
  for (const OptionHelp& option : ToolOptionTable) {
    text += " [";
    text += option.Long;
    text += ']';
  }
  text += " COMMAND [ARGUMENTS]";
  return text;
}

std::string_view ToolPurpose() { return "Reads and changes the settings of Tredlix USB foot pedals."; }

std::span<const OptionHelp> ToolOptions() { return ToolOptionTable; }

std::string CommandUsage(const CommandEntry& entry) {
  std::string text = "tredlixctl ";
  text += entry.Name;
  if (!entry.Operands.empty()) {
    text += ' ';
    text += entry.Operands;
  }
  if (entry.Takes(OptionDevice)) text += " [-d DEVICE]";
  for (const FlagOption& flag : FlagOptions()) {
    if (!entry.Takes(flag.Option)) continue;
    text += " [";
    text += flag.Long;
    text += ']';
  }
  return text;
}

std::vector<OptionHelp> CommandOptions(const CommandEntry& entry) {
  std::vector<OptionHelp> options;
  if (entry.Takes(OptionDevice)) options.push_back(DeviceOption);
  for (const FlagOption& flag : FlagOptions()) {
    if (entry.Takes(flag.Option)) options.push_back({flag.Short, flag.Long, flag.Meaning});
  }
  options.push_back(CommandHelpOption);
  return options;
}

std::string_view ExitStatusHelp() {
  return "0 success; 1 no device, an unsupported device, a failed USB exchange, a pedal\n"
         "that reads back otherwise than it was written, or output that could not be written;\n"
         "2 wrong usage; 3 a settings file or backup folder that was rejected, could not be read or\n"
         "not saved.";
}

std::span<const EnvironmentHelp> EnvironmentHelps() { return EnvironmentTable; }

std::string ToolHelp() {
  std::string text = "Usage: ";
  text += ToolUsage();
  text += '\n';
  text += ToolPurpose();
  text += "\n\nCommands:\n";
  for (const CommandEntry& entry : Commands()) {
    text += "  ";
    AppendPadded(text, entry.Name, 10);
    text += ' ';
    text += entry.Summary;
    text += '\n';
  }
  text +=
      "\n"
      "Run 'tredlixctl COMMAND --help' for the arguments of a command.\n"
      "\n"
      "Exit status: ";
  text += ExitStatusHelp();
  text += "\n\nEnvironment:\n";
  for (const EnvironmentHelp& variable : EnvironmentTable) {
    text += "  ";
    AppendPadded(text, variable.Setting, 24);
    text += variable.Meaning;
    text += '\n';
  }
  return text;
}

std::string CommandHelp(const CommandEntry& entry) {
  std::string text = "Usage: ";
  text += CommandUsage(entry);
  text += '\n';
  text += entry.Details;
  text += "\n\nOptions:\n";
  for (const OptionHelp& option : CommandOptions(entry)) AppendOptionLine(text, option);
  return text;
}

std::string VersionText() {
  std::string text = "tredlixctl ";
  text += build::ProgramVersion;
  text += '\n';
  return text;
}

std::string UsageHint() { return "Try 'tredlixctl --help'.\n"; }

}  // namespace tredlix::cli
