#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/BackupFolder.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/PathText.h"
#include "cli/SettingsFileInput.h"
#include "cli/TerminalText.h"
#include "cli/WriteVerification.h"
#include "fileio/BoundedRead.h"
#include "model/PedalDescription.h"
#include "settingsfile/SettingsFileReader.h"

namespace tredlix::cli {
namespace {

struct FolderSetting {
  std::filesystem::path File;
  PedalSetting Setting;
  std::string SavedAt;  // line 4
};

std::string SaveTimeLine(const std::filesystem::path& file) {
  const FileRead read = ReadRegularFile(file, SettingsFileLimit);
  if (!read) return {};
  const std::vector<std::string> lines = SplitLines(*read);
  return lines.size() > 3 ? lines[3] : std::string();
}

// The files of one backup share its save time; files that do not were mixed in from another
// backup, or left by one that did not finish. True when all agree; otherwise names each file with its time.
bool SavedTogether(CliEnvironment& env, const std::map<int, FolderSetting>& settings) {
  const bool together = std::all_of(settings.begin(), settings.end(), [&](const auto& entry) {
    return entry.second.SavedAt == settings.begin()->second.SavedAt;
  });
  if (together) return true;
  std::vector<std::string> filesWithTimes;
  for (const auto& [pedal, setting] : settings) {
    filesWithTimes.push_back(ShownPath(setting.File) + " (" + EscapeControlCharacters(setting.SavedAt) + ")");
  }
  env.Err << NotSavedTogetherMessage(filesWithTimes, env.UiLanguage) << '\n';
  return false;
}

// The setting of every backup file in the folder, by pedal number, as a pedal is sent it;
// nothing, after saying why, when any file is rejected.
std::optional<std::map<int, FolderSetting>> ReadFolder(CliEnvironment& env, const std::filesystem::path& folder) {
  const BackupFolderListing listing = ListBackupFolder(folder);
  if (!listing) {
    env.Err << FileErrorMessage(ShownPath(folder), listing.Error(), env.UiLanguage) << '\n';
    return std::nullopt;
  }
  std::map<int, FolderSetting> settings;
  bool rejected = false;
  for (const auto& [pedal, files] : *listing) {
    if (files.size() > 1) {
      std::vector<std::string> shown;
      for (const std::filesystem::path& file : files) shown.push_back(ShownPath(file));
      env.Err << SeveralFilesForPedalMessage(pedal, shown, env.UiLanguage) << '\n';
      rejected = true;
      continue;
    }
    const auto setting = ReadSettingToWrite(env, Utf8OfPath(files.front()));
    if (!setting) {
      rejected = true;
      continue;
    }
    settings.emplace(pedal, FolderSetting{files.front(), *setting, SaveTimeLine(files.front())});
  }
  if (rejected) return std::nullopt;
  return settings;
}

// Says which pedals have no file and which files are for pedals the device lacks; true when all match.
bool FolderFitsDevice(CliEnvironment& env, const std::map<int, FolderSetting>& settings,
                      const std::filesystem::path& folder, int pedalCount) {
  bool fits = true;
  for (int pedal = 0; pedal < pedalCount; ++pedal) {
    if (settings.contains(pedal + 1)) continue;
    env.Err << NoFileForPedalMessage(pedal, pedalCount, ShownPath(folder), env.UiLanguage) << '\n';
    fits = false;
  }
  for (const auto& [pedal, setting] : settings) {
    if (pedal <= pedalCount) continue;
    env.Err << FileForMissingPedalMessage(ShownPath(setting.File), pedal, pedalCount, env.UiLanguage) << '\n';
    fits = false;
  }
  return fits;
}

}  // namespace

int RunRestore(CliEnvironment& env, const CommandLine& line) {
  const std::filesystem::path folder = PathFromUtf8(line.Path);
  const auto settings = ReadFolder(env, folder);
  if (!settings) {
    env.Err << NothingWrittenMessage(env.UiLanguage) << '\n';
    return ExitFileFailure;
  }

  if (!SavedTogether(env, *settings) && !line.Partial) {
    env.Err << RestoreIncompleteMessage(env.UiLanguage) << '\n';
    return ExitFileFailure;
  }

  FoundDevices found = FindAndChooseDevice(env, line);
  if (!found) return found.Error();
  DeviceSession& session = *found.Value();
  const int pedalCount = session.Chosen().PedalCount;
  if (!FolderFitsDevice(env, *settings, folder, pedalCount) && !line.Partial) {
    env.Err << RestoreIncompleteMessage(env.UiLanguage) << '\n';
    return ExitFileFailure;
  }
  if (settings->empty() || settings->begin()->first > pedalCount) {
    env.Err << NothingWrittenMessage(env.UiLanguage) << '\n';
    return ExitFileFailure;
  }

  // A pedal that reads back otherwise does not keep the others from being restored.
  int status = ExitSuccess;
  std::vector<int> written;
  for (const auto& [pedalNumber, setting] : *settings) {
    if (pedalNumber > pedalCount) break;
    const int pedal = pedalNumber - 1;
    const VerifyOutcome outcome = WritePedal(env, session, pedal, setting.Setting, !line.NoVerify);
    if (outcome != VerifyOutcome::ExchangeFailed) written.push_back(pedalNumber);
    switch (outcome) {
      case VerifyOutcome::ExchangeFailed:
        env.Err << RestoreStoppedMessage(pedal, pedalCount, written, env.UiLanguage) << '\n';
        return ExitDeviceFailure;
      case VerifyOutcome::Different:
        status = ExitDeviceFailure;
        break;
      case VerifyOutcome::Same:
        env.Out << PedalHeading(pedal, pedalCount, env.UiLanguage) << '\n';
        WriteLines(env.Out, PedalContents(setting.Setting, env.UiLanguage), "  ");
        break;
    }
  }
  return status;
}

}  // namespace tredlix::cli
