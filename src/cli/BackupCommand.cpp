#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "cli/BackupFolder.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/TerminalText.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::cli {
namespace {

// The files of an earlier backup that a restore would take; none for a folder not made yet.
std::optional<std::vector<std::filesystem::path>> EarlierBackup(CliEnvironment& env,
                                                                const std::filesystem::path& folder) {
  const BackupFolderListing listing = ListBackupFolder(folder);
  if (listing.Error && listing.Error != std::errc::no_such_file_or_directory) {
    env.Err << FileErrorMessage(ShownPath(folder), listing.Error.message()) << '\n';
    return std::nullopt;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& [pedal, pedalFiles] : listing.FilesByPedal) {
    files.insert(files.end(), pedalFiles.begin(), pedalFiles.end());
  }
  return files;
}

}  // namespace

int RunBackup(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindAndSelectDevice(env, line.Device);
  if (!found.Session) return found.Status;
  DeviceSession& session = *found.Session;
  if (session.Commands().ReadAllPedals({}) == ExchangeResult::Failed) {
    ReportCommunicationError(env);
    return ExitDeviceFailure;
  }

  const std::filesystem::path folder = line.Path;
  const auto earlier = EarlierBackup(env, folder);
  if (!earlier) return ExitFileFailure;
  // Any earlier backup file stands in the way: a restore would take it beside this backup's.
  if (!line.Force && !earlier->empty()) {
    for (const std::filesystem::path& file : *earlier) env.Err << FileExistsMessage(ShownPath(file)) << '\n';
    env.Err << NothingWrittenMessage() << '\n';
    return ExitFileFailure;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    env.Err << FileErrorMessage(ShownPath(folder), error.message()) << '\n';
    return ExitFileFailure;
  }

  const ProcessState& state = session.State();
  const int pedalCount = state.SelectedNumberOfPedals();
  std::vector<std::filesystem::path> written;
  // One time for the whole backup: the files belong together.
  const std::tm savedAt = env.LocalTime();
  for (int pedal = 0; pedal < pedalCount; ++pedal) {
    const std::filesystem::path file = folder / BackupFileName(pedal, pedalCount);
    if (const std::error_code saveError = SavePedalSettings(file, state, pedal, savedAt)) {
      env.Err << FileErrorMessage(ShownPath(file), saveError.message()) << '\n';
      return ExitFileFailure;
    }
    env.Out << ShownPath(file) << '\n';
    written.push_back(file);
  }
  // Only once the new backup is whole: files of the earlier one that it did not replace.
  for (const std::filesystem::path& file : *earlier) {
    if (std::find(written.begin(), written.end(), file) != written.end()) continue;
    if (!std::filesystem::remove(file, error) && error) {
      env.Err << FileErrorMessage(ShownPath(file), error.message()) << '\n';
      return ExitFileFailure;
    }
  }
  return ExitSuccess;
}

}  // namespace tredlix::cli
