#include <algorithm>
#include <filesystem>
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
int RunBackup(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindAndSelectDevice(env, line.Device);
  if (!found.Session) return found.Status;
  DeviceSession& session = *found.Session;
  if (session.Commands().ReadAllPedals({})) {
    ReportCommunicationError(env);
    return ExitDeviceFailure;
  }

  const ProcessState& state = session.State();
  const int pedalCount = std::min(state.SelectedNumberOfPedals(), MaxPedals);
  const std::filesystem::path folder = line.Path;
  std::vector<std::filesystem::path> files;
  for (int pedal = 0; pedal < pedalCount; ++pedal) files.push_back(folder / BackupFileName(pedal, pedalCount));

  if (!line.Force) {
    bool present = false;
    for (const std::filesystem::path& file : files) {
      std::error_code error;
      const auto type = std::filesystem::symlink_status(file, error).type();
      if (type == std::filesystem::file_type::not_found) continue;
      env.Err << (error ? FileErrorMessage(ShownPath(file), error.message()) : FileExistsMessage(ShownPath(file)))
              << '\n';
      present = true;
    }
    if (present) {
      env.Err << NothingWrittenMessage() << '\n';
      return ExitFileFailure;
    }
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    env.Err << FileErrorMessage(ShownPath(folder), error.message()) << '\n';
    return ExitFileFailure;
  }
  // One time for the whole backup: the files belong together.
  const std::tm savedAt = env.LocalTime();
  for (int pedal = 0; pedal < pedalCount; ++pedal) {
    const std::filesystem::path& file = files[static_cast<std::size_t>(pedal)];
    if (const std::error_code saveError = SavePedalSettings(file, state, pedal, savedAt)) {
      env.Err << FileErrorMessage(ShownPath(file), saveError.message()) << '\n';
      return ExitFileFailure;
    }
    env.Out << ShownPath(file) << '\n';
  }
  return ExitSuccess;
}

}  // namespace tredlix::cli
