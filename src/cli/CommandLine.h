#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandTable.h"
#include "text/Language.h"

namespace tredlix::cli {

struct CommandLine {
  const CommandEntry* Command = nullptr;  // none with --help or --version alone
  bool Help = false;
  bool Version = false;
  std::optional<std::string> Device;  // a number in discovery order, a path or a serial number; none: the first
  int Pedal = 0;                      // 1-based; the commands that take a PEDAL only
  std::string Path;                   // the FILE or DIR operand
  bool Yes = false;
  bool Force = false;
  bool Partial = false;
  bool NoVerify = false;
  bool Json = false;
};

// An option that only switches something on.
struct FlagOption {
  CommandOption Option;
  std::string_view Short;  // empty when there is none
  std::string_view Long;
  Bilingual Meaning;
  bool CommandLine::*Field;
};

std::span<const FlagOption> FlagOptions();

struct CommandLineParse {
  std::optional<CommandLine> Line;
  std::string Error;  // why the arguments were refused, in the given language
};

// The arguments after the program name.
CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments, Language language);

}  // namespace tredlix::cli
