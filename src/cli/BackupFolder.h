#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tredlix::cli {

// "1-中央ペダル.zvk": the pedal's number counted from 1, its name at this pedal count and the
// settings file extension. The names hold no character that Linux, Windows or macOS refuse.
std::filesystem::path BackupFileName(int pedalIndex, int pedalCount);

// The pedal number (from 1) of a file named "<number>-<anything>.zvk", the extension in any
// case; nothing for any other name. Only the number counts, so a file renamed by hand or
// saved from a device with another pedal count is still found.
std::optional<int> PedalNumberOfFileName(const std::filesystem::path& fileName);

struct BackupFolderListing {
  std::map<int, std::vector<std::filesystem::path>> FilesByPedal;  // by pedal number; each list sorted
  std::error_code Error;                                           // the folder could not be read
};

BackupFolderListing ListBackupFolder(const std::filesystem::path& folder);

}  // namespace tredlix::cli
