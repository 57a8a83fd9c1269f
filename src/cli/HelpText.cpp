/*
 * Assembles the help, usage and version texts from small tables and from the command entries.
 * ToolHelp and CommandHelp are put together from the same public pieces that other callers can
 * take one by one. What a command shows follows from its entry: Takes decides which options
 * appear, in the usage line and in the option list alike. The functions return text and print
 * nothing.
 */
#include "cli/HelpText.h"

#include <array>

#include "cli/CommandLine.h"
#include "cli/TerminalText.h"
#include "tredlix/BuildConfig.h"

namespace tredlix::cli {
namespace {

// ToolUsage lists these in table order by their long names, so an option added here shows up in
// the usage line too.
constexpr std::array<OptionHelp, 2> ToolOptionTable{{
    {"-h",
     "--help",
     {"このヘルプを表示します。コマンドの後では、そのコマンドのヘルプを表示します",
      "print this help; after a command, the help of that command"}},
    {"-V", "--version", {"バージョンを表示します", "print the version"}},
}};

// Kept apart from FlagOptions because it takes a value; CommandUsage and CommandOptions each
// handle it on its own, before the flags.
constexpr OptionHelp DeviceOption{"-d",
                                  "--device DEVICE",
                                  {"「list」が表示する番号（既定は 1）、パスまたはシリアル番号でデバイスを指定します",
                                   "the device by number (default 1), path or serial number, as 'list' shows them"}};
constexpr OptionHelp CommandHelpOption{"-h", "--help", {"このヘルプを表示します", "show this help"}};

// The longest setting has 22 characters, which the column of 24 in ToolHelp relies on to keep a
// gap before the meaning.
constexpr std::array<EnvironmentHelp, 3> EnvironmentTable{{
    {"TREDLIX_LANGUAGE=ja|en",
     {"ロケールにかかわらず日本語（ja）または英語（en）で表示します",
      "use Japanese (ja) or English (en), whatever the locale"}},
    {"TREDLIX_SIMULATOR=FILE",
     {"FILE に記述されたシミュレーターのデバイスを使います", "work with the simulated devices described in FILE"}},
    {"TREDLIX_DEBUG_LOG=1",
     {"作業フォルダーの Tredlix.log にデバッグログを追記します",
      "append a debug log to Tredlix.log in the working folder"}},
}};

// Where a help begins, the help of a command and the tool's alike.
void AppendUsage(std::string& text, const std::string& usage, Language language) {
  text += Bilingual{"使い方: ", "Usage: "}.In(language);
  text += usage;
  text += '\n';
}

void AppendOptionLine(std::string& text, const OptionHelp& option, Language language) {
  // Four blanks stand in for a missing short name, as wide as "-d, ", so that the long names line
  // up.
  std::string names(option.Short.empty() ? "    " : option.Short);
  if (!option.Short.empty()) names += ", ";
  names += option.Long;
  text += "  ";
  // The longest fixed entry, "-d, --device DEVICE", takes 19 of the 20 columns. The blank added
  // after the padding keeps a name that fills the column apart from its meaning.
  AppendPadded(text, names, 20);
  text += ' ';
  text += option.Meaning.In(language);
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

// The Bilingual is a temporary, but the view refers to a string literal and stays valid after the
// return.
std::string_view ToolPurpose(Language language) {
  return Bilingual{"Tredlix USB フットスイッチの設定を読み出し、変更します。",
                   "Reads and changes the settings of Tredlix USB foot switches."}
      .In(language);
}

std::span<const OptionHelp> ToolOptions() { return ToolOptionTable; }

// Operands come first, then -d, then the flags in the order of FlagOptions. A command without
// operands gets no extra blank after its name.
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

// The help option is added without asking the entry, so the list is never empty and CommandHelp
// always has something under its options heading.
std::vector<OptionHelp> CommandOptions(const CommandEntry& entry) {
  std::vector<OptionHelp> options;
  if (entry.Takes(OptionDevice)) options.push_back(DeviceOption);
  for (const FlagOption& flag : FlagOptions()) {
    if (entry.Takes(flag.Option)) options.push_back({flag.Short, flag.Long, flag.Meaning});
  }
  options.push_back(CommandHelpOption);
  return options;
}

// The Japanese text starts with a line break because its heading in ToolHelp ends at the colon;
// the English one runs on after "Exit status: ". Neither ends with a line break, so ToolHelp adds
// it. Change text and heading together.
std::string_view ExitStatusHelp(Language language) {
  return Bilingual{
      "\n"
      "  0  成功\n"
      "  1  デバイスが見つからない、対応していない、USB 通信に失敗した、\n"
      "     ペダルに書き込んだ内容と読み出した内容が異なる、または出力を書き込めなかった\n"
      "  2  使い方の誤り\n"
      "  3  設定ファイルまたはバックアップのフォルダーを受け付けなかった、\n"
      "     読み取れなかった、または保存できなかった",
      "0 success; 1 no device found, an unsupported device, failed USB communication,\n"
      "a pedal that does not hold what was written to it, or output that could not be written;\n"
      "2 wrong usage; 3 a settings file or backup folder that was rejected or could not be read\n"
      "or saved."}
      .In(language);
}

std::span<const EnvironmentHelp> EnvironmentHelps() { return EnvironmentTable; }

std::string ToolHelp(Language language) {
  std::string text;
  AppendUsage(text, ToolUsage(), language);
  text += ToolPurpose(language);
  text += "\n\n";
  text += Bilingual{"コマンド:", "Commands:"}.In(language);
  text += '\n';
  for (const CommandEntry& entry : Commands()) {
    text += "  ";
    // As with options, the separate blank keeps a command name of 10 columns from touching its
    // summary.
    AppendPadded(text, entry.Name, 10);
    text += ' ';
    text += entry.Summary.In(language);
    text += '\n';
  }
  text += '\n';
  text += Bilingual{"コマンドの引数は「tredlixctl COMMAND --help」で表示できます。",
                    "Run 'tredlixctl COMMAND --help' for the arguments of a command."}
              .In(language);
  text += "\n\n";
  text += Bilingual{"終了ステータス:", "Exit status: "}.In(language);
  text += ExitStatusHelp(language);
  text += "\n\n";
  text += Bilingual{"環境変数:", "Environment:"}.In(language);
  text += '\n';
  for (const EnvironmentHelp& variable : EnvironmentTable) {
    text += "  ";
    // No separate blank follows here: the gap comes from the padding alone, so a setting of 24
    // columns or more would run into its meaning.
    AppendPadded(text, variable.Setting, 24);
    text += variable.Meaning.In(language);
    text += '\n';
  }
  return text;
}

std::string CommandHelp(const CommandEntry& entry, Language language) {
  std::string text;
  AppendUsage(text, CommandUsage(entry), language);
  text += entry.Details.In(language);
  text += "\n\n";
  text += Bilingual{"オプション:", "Options:"}.In(language);
  text += '\n';
  for (const OptionHelp& option : CommandOptions(entry)) AppendOptionLine(text, option, language);
  return text;
}

std::string VersionText() {
  std::string text = "tredlixctl ";
  text += build::ProgramVersion;
  text += '\n';
  return text;
}

// Ends with its own line break, as VersionText does, so a caller can write it as it is.
std::string UsageHint(Language language) {
  std::string text(Bilingual{"「tredlixctl --help」で使い方を表示できます。", "Try 'tredlixctl --help'."}.In(language));
  text += '\n';
  return text;
}

}  // namespace tredlix::cli
