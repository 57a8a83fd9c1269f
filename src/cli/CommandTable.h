#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tredlix::cli {

enum class CommandKind { List, Show, Describe, Save, Load, Reset, Watch, UdevRule };

// What a command accepts on the command line, and how its help describes it.
struct CommandEntry {
  CommandKind Kind;
  std::string_view Name;
  std::string_view Operands;  // "PEDAL FILE", or empty
  int OperandCount;
  bool TakesDevice;
  bool TakesYes;
  std::string_view Summary;
  std::string_view Details;
};

std::span<const CommandEntry> Commands();
std::optional<CommandEntry> FindCommand(std::string_view name);
const CommandEntry& EntryOf(CommandKind kind);

}  // namespace tredlix::cli
