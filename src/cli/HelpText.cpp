#include "cli/HelpText.h"

#include <string_view>

#include "cli/CommandLine.h"
#include "tredlix/BuildConfig.h"

namespace tredlix::cli {
namespace {

// Appends rather than concatenates: gcc 12 warns falsely about "literal" + std::string at -O2.
void AppendPadded(std::string& text, std::string_view item, std::size_t width) {
  text += item;
  if (item.size() < width) text.append(width - item.size(), ' ');
}

void AppendOptionLine(std::string& text, std::string_view option, std::string_view meaning) {
  text += "  ";
  AppendPadded(text, option, 20);
  text += ' ';
  text += meaning;
  text += '\n';
}

}  // namespace

std::string ToolHelp() {
  std::string text =
      "Usage: tredlixctl [--help] [--version] COMMAND [ARGUMENTS]\n"
      "Reads and changes the settings of Tredlix USB foot pedals.\n"
      "\n"
      "Commands:\n";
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
      "Exit status: 0 success; 1 no device, an unsupported device, a failed USB exchange, a pedal\n"
      "that reads back otherwise than it was written, or output that could not be written;\n"
      "2 wrong usage; 3 a settings file or backup folder that was rejected, could not be read or\n"
      "not saved.\n"
      "\n"
      "Environment:\n"
      "  TREDLIX_SIMULATOR=FILE  work with the simulated devices described in FILE\n"
      "  TREDLIX_DEBUG_LOG=1     append a debug log to Tredlix.log in the working folder\n";
  return text;
}

std::string CommandHelp(const CommandEntry& entry) {
  std::string text = "Usage: tredlixctl ";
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
  text += '\n';
  text += entry.Details;
  text += "\n\nOptions:\n";
  if (entry.Takes(OptionDevice)) {
    AppendOptionLine(text, "-d, --device DEVICE",
                     "the device by number (default 1), path or serial number, as 'list' shows them");
  }
  for (const FlagOption& flag : FlagOptions()) {
    if (!entry.Takes(flag.Option)) continue;
    std::string option(flag.Short.empty() ? "  " : flag.Short);
    option += flag.Short.empty() ? "  " : ", ";
    option += flag.Long;
    AppendOptionLine(text, option, flag.Meaning);
  }
  AppendOptionLine(text, "-h, --help", "show this help");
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
