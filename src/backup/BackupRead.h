#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/Result.h"
#include "model/PedalSetting.h"
#include "settingsfile/SettingInput.h"

namespace tredlix {

struct BackupFile {
  std::filesystem::path File;
  PedalSetting Setting;  // as a pedal is sent it
  std::string SavedAt;   // the save time line, as the file gives it
};

// A backup's files by pedal number (from 1).
using BackupSet = std::map<int, BackupFile>;

// A pedal number with several files, or one file that gives no setting.
struct BackupFileProblem {
  int PedalNumber = 0;
  std::vector<std::filesystem::path> Files;
  std::optional<SettingInputProblem> Problem;  // none for several files
};

struct BackupReadFailure {
  std::optional<std::error_code> FolderError;  // the folder could not be listed
  std::vector<BackupFileProblem> Files;
};

// Every backup file of the folder, each checked; any problem rejects the whole folder.
Result<BackupSet, BackupReadFailure> ReadBackupFolder(const std::filesystem::path& folder);

// The files of one backup share its save time; files that do not were mixed in from another
// backup, or left by one that did not finish.
bool SavedTogether(const BackupSet& backup);

// How a backup fits a device's pedals.
struct BackupFit {
  std::vector<int> PedalsWithoutFile;  // pedal indices from 0
  std::vector<int> FilesBeyondPedals;  // pedal numbers from 1 of the backup's extra files
  bool Whole() const { return PedalsWithoutFile.empty() && FilesBeyondPedals.empty(); }
};

BackupFit FitBackup(const BackupSet& backup, int pedalCount);

}  // namespace tredlix
