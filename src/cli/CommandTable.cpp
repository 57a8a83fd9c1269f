#include "cli/CommandTable.h"

#include <algorithm>
#include <array>

namespace tredlix::cli {
namespace {

constexpr std::array<CommandEntry, 10> Table{{
    {CommandKind::List, "list", "", 0, OptionJson, "list the connected foot pedals",
     "Prints a header, then one line per device found: its number, firmware version, pedal count,\n"
     "device path and USB serial number (\"-\" when the device reports none)."},
    {CommandKind::Show, "show", "", 0, OptionDevice | OptionJson, "show the setting of every pedal of a device",
     "Prints each pedal's number and name, followed by the description of its setting."},
    {CommandKind::Describe, "describe", "FILE", 1, OptionJson, "describe the setting in a settings file",
     "Prints the description of the setting held in FILE. No device is needed."},
    {CommandKind::Save, "save", "PEDAL FILE", 2, OptionDevice, "save a pedal's setting to a settings file",
     "Reads pedal PEDAL (counted from 1) from the device and saves its setting as FILE."},
    {CommandKind::Load, "load", "PEDAL FILE", 2, OptionDevice | OptionNoVerify, "write a settings file to a pedal",
     "Reads FILE, writes its setting to pedal PEDAL (counted from 1), reads the pedal back to check\n"
     "it and prints the new description."},
    {CommandKind::Reset, "reset", "", 0, OptionDevice | OptionYes | OptionNoVerify,
     "restore the factory settings of a device",
     "Asks for confirmation on a terminal; elsewhere --yes is required. Every pedal is read back\n"
     "afterwards to check it."},
    {CommandKind::Backup, "backup", "DIR", 1, OptionDevice | OptionForce, "save every pedal of a device into a folder",
     "Reads every pedal and saves each as a settings file in DIR, which is created if missing.\n"
     "The files are named after the pedal, as in 1-中央ペダル.zvk. The files of an earlier\n"
     "backup stop the command before anything is written; --force replaces them all at once:\n"
     "the new backup appears whole or not at all, the earlier one's files it leaves over are\n"
     "removed and named, and nothing else in DIR is touched."},
    {CommandKind::Restore, "restore", "DIR", 1, OptionDevice | OptionPartial | OptionNoVerify,
     "write a folder made by backup back to a device",
     "Reads every settings file in DIR named as backup names them, then writes each to its pedal\n"
     "and reads the pedal back to check it. Nothing is written when a file is rejected, when a\n"
     "pedal of the device has no file, when a file is for a pedal the device lacks or when the\n"
     "files differ in their save time (they are not of one backup); with --partial the pedals\n"
     "that have a file are written all the same."},
    {CommandKind::Watch, "watch", "", 0, OptionDevice, "print the pressed pedals as they change",
     "Polls the device every 10 ms and prints the names of the pressed pedals whenever they change, "
     "until interrupted."},
    {CommandKind::UdevRule, "udev-rule", "", 0, 0, "print the udev rule for access to the device",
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
