#include "cli/CommandTable.h"

#include <algorithm>
#include <array>

namespace tredlix::cli {
namespace {

constexpr std::array<CommandEntry, 8> Table{{
    {CommandKind::List, "list", "", 0, false, false, "list the connected foot pedals",
     "Prints one line per device found: its number, firmware version and pedal count."},
    {CommandKind::Show, "show", "", 0, true, false, "show the setting of every pedal of a device",
     "Prints each pedal's number and name, followed by the description of its setting."},
    {CommandKind::Describe, "describe", "FILE", 1, false, false, "describe the setting in a settings file",
     "Prints the description of the setting held in FILE. No device is needed."},
    {CommandKind::Save, "save", "PEDAL FILE", 2, true, false, "save a pedal's setting to a settings file",
     "Reads pedal PEDAL (counted from 1) from the device and saves its setting as FILE."},
    {CommandKind::Load, "load", "PEDAL FILE", 2, true, false, "write a settings file to a pedal",
     "Reads FILE, writes its setting to pedal PEDAL (counted from 1) and prints the new description."},
    {CommandKind::Reset, "reset", "", 0, true, true, "restore the factory settings of a device",
     "Asks for confirmation on a terminal; elsewhere --yes is required."},
    {CommandKind::Watch, "watch", "", 0, true, false, "print the pressed pedals as they change",
     "Polls the device every 10 ms and prints the names of the pressed pedals whenever they change, "
     "until interrupted."},
    {CommandKind::UdevRule, "udev-rule", "", 0, false, false, "print the udev rule for access to the device",
     "Prints the Linux udev rule that lets the logged-in user open the foot pedal."},
}};

}  // namespace

std::span<const CommandEntry> Commands() { return Table; }

std::optional<CommandEntry> FindCommand(std::string_view name) {
  const auto found = std::find_if(Table.begin(), Table.end(), [name](const CommandEntry& c) { return c.Name == name; });
  if (found == Table.end()) return std::nullopt;
  return *found;
}

const CommandEntry& EntryOf(CommandKind kind) {
  return *std::find_if(Table.begin(), Table.end(), [kind](const CommandEntry& c) { return c.Kind == kind; });
}

}  // namespace tredlix::cli
