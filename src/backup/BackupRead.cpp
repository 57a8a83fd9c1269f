/*
 * Turns a backup folder into checked settings by pedal number, or into a list of what is wrong
 * with it. ReadBackupFolder groups the files through ListBackupFolder and then reads and checks
 * them one by one. SavedTogether and FitBackup work on the finished set alone and touch no file,
 * so a caller can judge a backup before it writes to a pedal.
 */
#include "backup/BackupRead.h"

#include <algorithm>
#include <string_view>

#include "backup/BackupFolder.h"
#include "fileio/BoundedRead.h"

namespace tredlix {
namespace {

// The fourth line of a settings file: when it was saved.
std::string SaveTimeLine(std::string_view rest) {
  static constexpr std::string_view LineBreak = "\r\n";
  // Drops three lines. Text with fewer than three line breaks gives an empty save time instead of
  // an error.
  for (int line = 0; line < 3; ++line) {
    const std::size_t end = rest.find(LineBreak);
    if (end == std::string_view::npos) return {};
    rest.remove_prefix(end + LineBreak.size());
  }
  // If no line break follows, find returns npos and substr takes all that is left.
  return std::string(rest.substr(0, rest.find(LineBreak)));
}

}  // namespace

Result<BackupSet, BackupReadFailure> ReadBackupFolder(const std::filesystem::path& folder) {
  const BackupFolderListing listing = ListBackupFolder(folder);
  if (!listing) return Fail(BackupReadFailure{listing.Error(), {}});
  BackupSet backup;
  BackupReadFailure failure;
  for (const auto& [pedal, files] : *listing) {
    if (files.size() > 1) {
      // Nothing tells which of several files is meant, so none is read. The loop goes on after a
      // problem, so that one failure reports them all.
      failure.Files.push_back({pedal, files, std::nullopt});
      continue;
    }
    // One read for the setting and its save time.
    const FileRead bytes = ReadRegularFile(files.front(), SettingsFileLimit);
    const SettingInput setting = SettingToWrite(SettingsFileOf(bytes));
    if (!setting) {
      failure.Files.push_back({pedal, files, setting.Error()});
      continue;
    }
    backup.emplace(pedal, BackupFile{files.front(), *setting, SaveTimeLine(*bytes)});
  }
  if (!failure.Files.empty()) return Fail(std::move(failure));
  return backup;
}

bool SavedTogether(const BackupSet& backup) {
  // The first entry is looked up only inside the lambda, so an empty backup never dereferences
  // begin() and counts as saved together.
  return std::all_of(backup.begin(), backup.end(),
                     [&](const auto& entry) { return entry.second.SavedAt == backup.begin()->second.SavedAt; });
}

// The two lists count differently. With files for pedals 1, 2 and 5 and a pedalCount of 3,
// PedalsWithoutFile is {2}, the index of the third pedal, and FilesBeyondPedals is {5}.
BackupFit FitBackup(const BackupSet& backup, int pedalCount) {
  BackupFit fit;
  for (int pedal = 0; pedal < pedalCount; ++pedal) {
    if (!backup.contains(pedal + 1)) fit.PedalsWithoutFile.push_back(pedal);
  }
  for (const auto& [pedalNumber, file] : backup) {
    if (pedalNumber > pedalCount) fit.FilesBeyondPedals.push_back(pedalNumber);
  }
  return fit;
}

}  // namespace tredlix
