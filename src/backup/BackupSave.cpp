/*
 * Saves a backup in two stages. PlanBackup only looks at the folder and works out the new files,
 * what stands in their way and what would be left over. WriteBackup then makes the folder and
 * hands the plan to ReplaceFileSet. Between the two the caller must decide about InTheWay, because
 * WriteBackup does not look at it and replaces without asking.
 */
#include "backup/BackupSave.h"

#include <algorithm>
#include <string>

#include "backup/BackupFolder.h"
#include "fileio/FolderEntries.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix {
namespace {

// With earlier files A and B, and new files A and C where something already stands at C, the
// result is A, B and C. A is found in the list and not added twice.
std::vector<std::filesystem::path> InTheWay(const std::vector<std::filesystem::path>& earlier,
                                            const std::vector<NewFileContents>& files) {
  std::vector<std::filesystem::path> inTheWay = earlier;
  for (const NewFileContents& file : files) {
    // What cannot be looked at is in the way too.
    if (const auto kind = KindOfEntry(file.Path); kind && *kind == EntryKind::Missing) continue;
    if (std::find(inTheWay.begin(), inTheWay.end(), file.Path) == inTheWay.end()) inTheWay.push_back(file.Path);
  }
  std::sort(inTheWay.begin(), inTheWay.end());
  return inTheWay;
}

// With earlier files A and B and new files A and C, only B is left over. The paths are compared as
// written, which works because FindEarlierBackup and PlanBackup both join the same folder with a
// name.
std::vector<std::filesystem::path> LeftOver(const std::vector<std::filesystem::path>& earlier,
                                            const std::vector<NewFileContents>& files) {
  std::vector<std::filesystem::path> leftOver;
  for (const std::filesystem::path& file : earlier) {
    const auto replaced = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.Path == file; });
    if (replaced == files.end()) leftOver.push_back(file);
  }
  return leftOver;
}

bool IsDanglingLink(const std::filesystem::path& path) {
  const auto entry = KindOfEntry(path);
  // A link that cannot be looked at counts as not dangling, here and for its target below;
  // MakeFolders then reports the actual error.
  if (!entry || *entry != EntryKind::SymbolicLink) return false;
  const auto target = KindOfTarget(path);
  return target && *target == EntryKind::Missing;
}

Result<void, BackupFailure> MakeFolder(const std::filesystem::path& folder) {
  if (IsDanglingLink(folder)) {
    const auto target = LinkTarget(folder);
    // A target that cannot be read becomes an empty path, not nullopt: that a value is present is
    // what marks this failure as a dangling link.
    return Fail(BackupFailure{BackupFailure::Step::MakingFolder,
                              {std::make_error_code(std::errc::no_such_file_or_directory), folder, {}},
                              target ? *target : std::filesystem::path()});
  }
  if (auto made = MakeFolders(folder); !made) {
    return Fail(BackupFailure{BackupFailure::Step::MakingFolder, {made.Error(), folder, {}}, std::nullopt});
  }
  return {};
}

}  // namespace

Result<BackupPlan, std::error_code> PlanBackup(const std::filesystem::path& folder, const FirmwareVersion& version,
                                               const std::vector<PedalSetting>& pedals, const std::tm& savedAt) {
  const EarlierBackup earlier = FindEarlierBackup(folder);
  if (!earlier) return Fail(earlier.Error());
  const std::string versionLine = FormatFirmwareVersion(version);
  // Formatted once for all files. SavedTogether compares this line as text, so formatting it per
  // pedal could make one backup look like several.
  const std::string time = FormatSaveTimestamp(savedAt);
  BackupPlan plan;
  const int pedalCount = static_cast<int>(pedals.size());
  for (int pedal = 0; pedal < pedalCount; ++pedal) {
    // The name needs the pedal count as well as the index, so all pedals must be known before the
    // first file is named.
    plan.Files.push_back({folder / BackupFileName(pedal, pedalCount),
                          FormatSettingsFile(pedals[static_cast<std::size_t>(pedal)], versionLine, time)});
  }
  // Both lists compare against the complete set of new files, so they come after the loop.
  plan.InTheWay = InTheWay(*earlier, plan.Files);
  plan.LeftOver = LeftOver(*earlier, plan.Files);
  return plan;
}

Result<void, BackupFailure> WriteBackup(const std::filesystem::path& folder, const BackupPlan& plan) {
  if (auto made = MakeFolder(folder); !made) return made;
  // LeftOver goes in with the new files, so that removing the old ones belongs to the same
  // all-or-nothing change.
  if (auto change = ReplaceFileSet(folder, plan.Files, plan.LeftOver); !change) {
    return Fail(BackupFailure{BackupFailure::Step::ReplacingFiles, change.Error(), std::nullopt});
  }
  return {};
}

}  // namespace tredlix
