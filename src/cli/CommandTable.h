#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/Language.h"

namespace tredlix::cli {

enum class CommandKind { List, Show, Describe, Save, Load, Reset, Backup, Restore, Watch, UdevRule };

// The options a command takes besides --help, as bits.
enum CommandOption : unsigned {
  OptionDevice = 1u << 0,
  OptionYes = 1u << 1,
  OptionForce = 1u << 2,
  OptionPartial = 1u << 3,
  OptionNoVerify = 1u << 4,
  OptionJson = 1u << 5,
};

// What a command accepts on the command line, and how its help describes it.
struct CommandEntry {
  CommandKind Kind;
  std::string_view Name;
  std::string_view Operands;  // "PEDAL FILE", or empty
  int OperandCount;
  unsigned Options;  // CommandOption bits
  Bilingual Summary;
  Bilingual Details;

  bool Takes(CommandOption option) const { return (Options & option) != 0; }
};

std::span<const CommandEntry> Commands();
std::optional<CommandEntry> FindCommand(std::string_view name);
const CommandEntry& EntryOf(CommandKind kind);

}  // namespace tredlix::cli
