#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "base/Result.h"
#include "fileio/FileSetReplace.h"
#include "model/FirmwareVersion.h"
#include "model/PedalSetting.h"

namespace tredlix {

// A backup of every pedal of one device, ready to be written into its folder.
struct BackupPlan {
  // One settings file per pedal, all with the same save time: a restore tells a backup by it.
  std::vector<NewFileContents> Files;
  // The earlier backup's files, and whatever else stands at a name this backup writes: a restore
  // would take the earlier files beside the new ones, and the others are not the tool's to
  // replace unless the user says so.
  std::vector<std::filesystem::path> InTheWay;
  // The earlier backup's files that no new file replaces: removed with the change.
  std::vector<std::filesystem::path> LeftOver;
};

// Or why the folder could not be looked at.
Result<BackupPlan, std::error_code> PlanBackup(const std::filesystem::path& folder, const FirmwareVersion& version,
                                               const std::vector<PedalSetting>& pedals, const std::tm& savedAt);

struct BackupFailure {
  // Nothing was written: the folder could not be made, or the change was taken back.
  enum class Step { MakingFolder, ReplacingFiles } At = Step::ReplacingFiles;
  FileSetFailure File;
  // The folder is a link to this, which does not exist.
  std::optional<std::filesystem::path> DanglingLinkTarget;
};

// Makes the folder if it is not there yet, then writes the files and removes the left-over
// ones, all or nothing, replacing whatever is in the way.
Result<void, BackupFailure> WriteBackup(const std::filesystem::path& folder, const BackupPlan& plan);

}  // namespace tredlix
