#pragma once

#include <span>
#include <string_view>

#include "text/Language.h"

namespace tredlix::cli {

struct CliEnvironment;
struct CommandLine;

// The options a command takes besides --help, as bits.
enum CommandOption : unsigned {
  OptionDevice = 1u << 0,
  OptionYes = 1u << 1,
  OptionForce = 1u << 2,
  OptionPartial = 1u << 3,
  OptionNoVerify = 1u << 4,
  OptionJson = 1u << 5,
};

// One command: what it accepts on the command line, how its help describes it and what it runs.
struct CommandEntry {
  std::string_view Name;
  std::string_view Operands;  // "PEDAL FILE", or empty
  int OperandCount;
  unsigned Options;  // CommandOption bits
  Bilingual Summary;
  Bilingual Details;
  // Gives the exit status.
  int (*Run)(CliEnvironment& env, const CommandLine& line);

  bool Takes(CommandOption option) const { return (Options & option) != 0; }
  // A pedal number comes first; the chosen device must have that pedal.
  bool TakesPedal() const { return Operands.starts_with("PEDAL"); }
};

std::span<const CommandEntry> Commands();
// Null when there is no command of that name.
const CommandEntry* FindCommand(std::string_view name);

}  // namespace tredlix::cli
