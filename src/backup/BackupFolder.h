#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/Result.h"

namespace tredlix {

// "1-中央ペダル.zvk": the pedal's number counted from 1, its name at this pedal count and the
// settings file extension. The names hold no character that Linux, Windows or macOS refuse.
std::filesystem::path BackupFileName(int pedalIndex, int pedalCount);

// Whether a backup of some pedal count (1 to MaxPedals) names a file so.
bool IsBackupFileName(const std::filesystem::path& fileName);

// The pedal number (from 1) of a file named "<number>-<anything>.zvk", the extension in any
// case; nothing for any other name. Only the number counts, so a file renamed by hand or
// saved from a device with another pedal count is still found.
std::optional<int> PedalNumberOfFileName(const std::filesystem::path& fileName);

// The files by pedal number, each list sorted; or why the folder could not be read.
using BackupFolderListing = Result<std::map<int, std::vector<std::filesystem::path>>, std::error_code>;

BackupFolderListing ListBackupFolder(const std::filesystem::path& folder);

// The files, sorted (none when the folder does not exist); or why the folder could not be read.
using EarlierBackup = Result<std::vector<std::filesystem::path>, std::error_code>;

// What an earlier backup can have written into the folder: the regular files (not links, not
// folders) of the names IsBackupFileName takes. Anything else there is not the tool's to remove.
EarlierBackup FindEarlierBackup(const std::filesystem::path& folder);

}  // namespace tredlix
