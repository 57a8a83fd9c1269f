/*
 * Turns the arguments after the program name into a CommandLine, or into an error text in the
 * user's language. Options before the command name are read first, then the name is looked up in
 * the command table, and a CommandArguments object takes the rest one by one under that command's
 * entry. The first error ends the parse and leaves no CommandLine. The operand count is checked
 * only after the last argument, because --help may still come and lift that check.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "text/NumberText.h"

namespace tredlix::cli {
namespace {

// Each row ties an option's bit, which a command's entry must contain, to its spellings, its help
// text and the CommandLine member it sets. A further on/off option needs a row here, a bit, a
// member and the new array size, but no change to the parser.
constexpr std::array<FlagOption, 5> Flags{{
    {OptionYes, "-y", "--yes", {"確認せずに実行します", "do not ask for confirmation"}, &CommandLine::Yes},
    {OptionForce,
     "",
     "--force",
     {"以前のバックアップのファイルを置き換えます", "replace the files of an earlier backup"},
     &CommandLine::Force},
    {OptionPartial,
     "",
     "--partial",
     {"ファイルのないペダルがあっても、ファイルのあるペダルに書き込みます",
      "write the pedals that have a file even when others have none"},
     &CommandLine::Partial},
    {OptionNoVerify,
     "",
     "--no-verify",
     {"書き込んだペダルを読み出して確認しません", "do not read the written pedals back to check them"},
     &CommandLine::NoVerify},
    {OptionJson,
     "",
     "--json",
     {"結果を JSON 形式で出力します", "print one JSON document instead of text"},
     &CommandLine::Json},
}};

CommandLineParse Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

// A lone "-" and an empty argument are not options and so count as operands.
bool IsOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

// Options before the command name.
CommandLineParse ParseToolOptions(const std::vector<std::string>& arguments, std::size_t& next, Language language) {
  CommandLine line;
  // Stops at the first argument that is not an option and leaves next there for the caller, which
  // reads it as the command name. "--" has no special meaning here and is refused like an unknown
  // option.
  for (; next < arguments.size() && IsOption(arguments[next]); ++next) {
    const std::string& option = arguments[next];
    if (option == "-h" || option == "--help") {
      line.Help = true;
    } else if (option == "-V" || option == "--version") {
      line.Version = true;
    } else {
      return Refuse(Worded({"オプション「%1」はありません。", "unknown option '%1'"}, language, {option}));
    }
  }
  return {line, {}};
}

// Applies one command's rules to the arguments after its name. It keeps references to the entry
// and the line, so both must outlive it; Take fills the line in and Finish must be called once
// after the last argument.
class CommandArguments {
 public:
  CommandArguments(const CommandEntry& entry, CommandLine& line, Language language)
      : entry_(entry), line_(line), language_(language) {}

  // The error text, or empty when the argument was taken.
  std::string Take(const std::vector<std::string>& arguments, std::size_t& i) {
    const std::string_view argument = arguments[i];
    // Tested before the options, so that after "--" even "-x" is an operand.
    if (operandsOnly_ || !IsOption(argument)) return TakeOperand(argument);
    if (argument == "--") {
      operandsOnly_ = true;
      return {};
    }
    if (argument == "-h" || argument == "--help") {
      line_.Help = true;
      return {};
    }
    // A flag that exists but that this command does not take is not matched, and ends up as an
    // unknown option below.
    const auto flag = std::find_if(Flags.begin(), Flags.end(), [&](const FlagOption& f) {
      return entry_.Takes(f.Option) && (argument == f.Long || (!f.Short.empty() && argument == f.Short));
    });
    if (flag != Flags.end()) {
      line_.*(flag->Field) = true;
      return {};
    }
    if (entry_.Takes(OptionDevice) && (argument == "-d" || argument == "--device")) {
      // Moves the caller's index onto the value, so its loop goes on after it. The next argument
      // is taken as the device even if it starts with "-".
      if (++i == arguments.size()) {
        return Say({"オプション「%1」にはデバイスを指定して下さい。", "option '%1' needs a device"}, {argument});
      }
      return TakeDevice(arguments[i]);
    }
    // "--device=" has 9 characters, so "--device=2" passes "2" on and a bare "--device=" passes an
    // empty text, which TakeDevice refuses.
    if (entry_.Takes(OptionDevice) && argument.starts_with("--device=")) return TakeDevice(argument.substr(9));
    return Say({"「%2」にはオプション「%1」はありません。", "unknown option '%1' for '%2'"}, {argument, entry_.Name});
  }

  std::string Finish() const {
    // With --help the operands may be missing or too many, so "save --help" is accepted.
    if (line_.Help || operands_.size() == static_cast<std::size_t>(entry_.OperandCount)) return {};
    if (entry_.OperandCount == 0) return Say({"「%1」は引数を取りません。", "'%1' takes no arguments"}, {entry_.Name});
    return Say({"「%1」の引数は %2 です。", "'%1' takes %2"}, {entry_.Name, entry_.Operands});
  }

 private:
  std::string Say(const Bilingual& pattern, std::initializer_list<std::string_view> values) const {
    return Worded(pattern, language_, values);
  }

  std::string TakeDevice(std::string_view text) {
    if (text.empty()) {
      return Say({"デバイスには番号、デバイスのパスまたはシリアル番号を指定して下さい。空にはできません。",
                  "the device must be a number, a device path or a serial number, not empty"},
                 {});
    }
    if (line_.Device) return Say({"デバイスは 1 つだけ指定できます。", "only one device may be given"}, {});
    line_.Device = text;
    return {};
  }

  std::string TakeOperand(std::string_view operand) {
    operands_.emplace_back(operand);
    // The surplus operand stays in the list only to be counted; it must not overwrite Path.
    if (operands_.size() > static_cast<std::size_t>(entry_.OperandCount)) return {};  // Finish reports it
    // For "PEDAL FILE", the first operand goes to Pedal and the second to Path. A command without
    // a pedal puts its single operand in Path.
    if (entry_.TakesPedal() && operands_.size() == 1) {
      const auto pedal = PositiveNumber(operand);
      if (!pedal) {
        return Say({"ペダル番号には 1 以上の数を指定して下さい。「%1」は使えません。",
                    "pedal number must be 1 or more, not '%1'"},
                   {operand});
      }
      line_.Pedal = *pedal;
    } else {
      line_.Path = operand;
    }
    return {};
  }

  const CommandEntry& entry_;
  CommandLine& line_;
  Language language_;
  std::vector<std::string> operands_;
  bool operandsOnly_ = false;
};

}  // namespace

std::span<const FlagOption> FlagOptions() { return Flags; }

CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments, Language language) {
  std::size_t next = 0;
  CommandLineParse parse = ParseToolOptions(arguments, next, language);
  if (!parse.Line) return parse;
  CommandLine& line = *parse.Line;
  if (next == arguments.size()) {
    // Without a command the line is valid only if it asks for help or the version; Command then
    // stays null.
    if (line.Help || line.Version) return parse;
    return Refuse(Worded({"コマンドが指定されていません。", "no command given"}, language));
  }

  const CommandEntry* entry = FindCommand(arguments[next]);
  if (!entry) {
    return Refuse(Worded({"コマンド「%1」はありません。", "unknown command '%1'"}, language, {arguments[next]}));
  }
  line.Command = entry;

  CommandArguments command(*entry, line, language);
  for (std::size_t i = next + 1; i < arguments.size(); ++i) {
    if (std::string error = command.Take(arguments, i); !error.empty()) return Refuse(std::move(error));
  }
  if (std::string error = command.Finish(); !error.empty()) return Refuse(std::move(error));
  return parse;
}

}  // namespace tredlix::cli
