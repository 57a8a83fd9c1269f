#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/BackupFolder.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/PathText.h"
#include "cli/TerminalText.h"
#include "fileio/FileSetReplace.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::cli {
namespace {

// The earlier backup's files, and whatever else stands at a name this backup writes: a restore
// would take the earlier files beside the new ones, and the others are not the tool's to replace.
std::vector<std::filesystem::path> InTheWay(const std::vector<std::filesystem::path>& earlier,
                                            const std::vector<NewFileContents>& files) {
  std::vector<std::filesystem::path> inTheWay = earlier;
  for (const NewFileContents& file : files) {
    std::error_code ignored;
    if (std::filesystem::symlink_status(file.Path, ignored).type() == std::filesystem::file_type::not_found) continue;
    if (std::find(inTheWay.begin(), inTheWay.end(), file.Path) == inTheWay.end()) inTheWay.push_back(file.Path);
  }
  std::sort(inTheWay.begin(), inTheWay.end());
  return inTheWay;
}

// Makes the folder if it is not there yet; false after saying why it cannot be.
bool MakeFolder(CliEnvironment& env, const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_symlink(folder, error) && !std::filesystem::exists(folder, error)) {
    env.Err << DanglingLinkMessage(ShownPath(folder), ShownPath(std::filesystem::read_symlink(folder, error)),
                                   env.UiLanguage)
            << '\n';
    return false;
  }
  std::filesystem::create_directories(folder, error);
  if (error) env.Err << FileErrorMessage(ShownPath(folder), error, env.UiLanguage) << '\n';
  return !error;
}

std::vector<NewFileContents> BackupFiles(const std::filesystem::path& folder, const FoundDevice& device,
                                         const std::vector<PedalSetting>& pedals, const std::tm& savedAt) {
  const std::string version = FormatFirmwareVersion(device.Version);
  // One time for the whole backup: the files belong together, and a restore tells them by it.
  const std::string time = FormatSaveTimestamp(savedAt);
  std::vector<NewFileContents> files;
  for (std::size_t pedal = 0; pedal < pedals.size(); ++pedal) {
    files.push_back({folder / BackupFileName(static_cast<int>(pedal), device.PedalCount),
                     FormatSettingsFile(pedals[pedal], version, time)});
  }
  return files;
}

}  // namespace

int RunBackup(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindAndChooseDevice(env, line);
  if (!found) return found.Error();
  DeviceSession& session = *found.Value();
  const FoundDevice& device = session.Chosen();
  const auto pedals = ReadEveryPedal(env, session);
  if (!pedals) return pedals.Error();

  const std::filesystem::path folder = PathFromUtf8(line.Path);
  const EarlierBackup earlier = FindEarlierBackup(folder);
  if (!earlier) {
    env.Err << FileErrorMessage(ShownPath(folder), earlier.Error(), env.UiLanguage) << '\n';
    return ExitFileFailure;
  }
  const std::vector<NewFileContents> files = BackupFiles(folder, device, *pedals, env.LocalTime());
  const std::vector<std::filesystem::path> inTheWay = InTheWay(*earlier, files);
  if (!line.Force && !inTheWay.empty()) {
    for (const std::filesystem::path& file : inTheWay) {
      env.Err << FileExistsMessage(ShownPath(file), env.UiLanguage) << '\n';
    }
    env.Err << NothingWrittenMessage(env.UiLanguage) << '\n';
    return ExitFileFailure;
  }
  if (!MakeFolder(env, folder)) return ExitFileFailure;

  std::vector<std::filesystem::path> leftOver;
  for (const std::filesystem::path& file : *earlier) {
    const auto replaced = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.Path == file; });
    if (replaced == files.end()) leftOver.push_back(file);
  }
  const auto change = ReplaceFileSet(folder, files, leftOver);
  if (!change) {
    env.Err << FileErrorMessage(ShownPath(change.Error().Path), change.Error().Error, env.UiLanguage) << '\n'
            << NothingWrittenMessage(env.UiLanguage) << '\n';
    return ExitFileFailure;
  }
  for (const NewFileContents& file : files) env.Out << ShownPath(file.Path) << '\n';
  for (const std::filesystem::path& file : leftOver) {
    env.Out << EarlierFileRemovedMessage(ShownPath(file), env.UiLanguage) << '\n';
  }
  return ExitSuccess;
}

}  // namespace tredlix::cli
