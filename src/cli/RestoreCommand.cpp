/*
 * Writes a folder of saved pedal settings back to a device. The folder is read and checked for a
 * common save time before any device is looked for, then matched against the pedals of the chosen
 * device, and only then is anything written. The Partial option lets a restore go on past
 * differing save times and a poor fit, but not past a rejected file. The set is keyed by pedal
 * numbers counted from 1, while writes and results use indexes counted from 0.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backup/BackupFolder.h"
#include "backup/BackupRead.h"
#include "backup/PedalWrites.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/SettingsFileInput.h"
#include "cli/TerminalText.h"
#include "cli/WriteVerification.h"
#include "fileio/Utf8Path.h"
#include "model/PedalDescription.h"

namespace tredlix::cli {
namespace {

// Names each file with its save time when the files do not share one; true when they do.
bool SavedTogether(CliEnvironment& env, const BackupSet& backup) {
  // The qualification matters: the bare name would find this function, which hides the one in the
  // enclosing namespace.
  if (tredlix::SavedTogether(backup)) return true;
  std::vector<std::string> filesWithTimes;
  for (const auto& [pedal, file] : backup) {
    filesWithTimes.push_back(ShownPath(file.File) + " (" + EscapeControlCharacters(file.SavedAt) + ")");
  }
  env.Err << NotSavedTogetherMessage(filesWithTimes, env.UiLanguage) << '\n';
  return false;
}

// The folder's backup; nothing, after saying why, when any file is rejected.
std::optional<BackupSet> ReadFolder(CliEnvironment& env, const std::filesystem::path& folder) {
  auto backup = ReadBackupFolder(folder);
  if (backup) return std::move(*backup);
  const BackupReadFailure& failure = backup.Error();
  // The folder error and the file problems are not alternatives here; whatever the failure holds
  // is reported.
  if (failure.FolderError) {
    env.Err << FileErrorMessage(ShownPath(folder), *failure.FolderError, env.UiLanguage) << '\n';
  }
  for (const BackupFileProblem& file : failure.Files) {
    // An entry with a Problem concerns its first path, so Files must not be empty then. An entry
    // without one means that several files claim the same pedal.
    if (file.Problem) {
      SaySettingInputProblem(env, Utf8OfPath(file.Files.front()), *file.Problem);
      continue;
    }
    std::vector<std::string> shown;
    for (const std::filesystem::path& path : file.Files) shown.push_back(ShownPath(path));
    env.Err << SeveralFilesForPedalMessage(file.PedalNumber, shown, env.UiLanguage) << '\n';
  }
  return std::nullopt;
}

// Says which pedals have no file and which files are for pedals the device lacks; true when all match.
bool FolderFitsDevice(CliEnvironment& env, const BackupSet& backup, const std::filesystem::path& folder,
                      int pedalCount) {
  const BackupFit fit = FitBackup(backup, pedalCount);
  for (const int pedal : fit.PedalsWithoutFile) {
    env.Err << NoFileForPedalMessage(pedal, pedalCount, ShownPath(folder), env.UiLanguage) << '\n';
  }
  for (const int pedalNumber : fit.FilesBeyondPedals) {
    // at() throws for a number that is not in the set, so FilesBeyondPedals must hold only keys of
    // this backup.
    env.Err << FileForMissingPedalMessage(ShownPath(backup.at(pedalNumber).File), pedalNumber, pedalCount,
                                          env.UiLanguage)
            << '\n';
  }
  return fit.Whole();
}

}  // namespace

int RunRestore(CliEnvironment& env, const CommandLine& line) {
  const std::filesystem::path folder = PathFromUtf8(line.Path);
  const auto settings = ReadFolder(env, folder);
  if (!settings) {
    env.Err << NothingWrittenMessage(env.UiLanguage) << '\n';
    return ExitFileFailure;
  }

  // The check stands before the Partial test so that its message appears in either case; with
  // Partial it is only a warning. The fit check further down is ordered the same way.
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
  // Reached with Partial when no file suits the device. Looking at the first key alone is enough
  // only while the set is sorted by pedal number: with files for pedals 4 and 5 and three pedals,
  // 4 > 3 shows that none fits. The empty test must come first, since begin() of an empty set
  // cannot be dereferenced.
  if (settings->empty() || settings->begin()->first > pedalCount) {
    env.Err << NothingWrittenMessage(env.UiLanguage) << '\n';
    return ExitFileFailure;
  }

  std::vector<PedalWrite> writes;
  for (const auto& [pedalNumber, file] : *settings) {
    // With three pedals, file 3 becomes a write to index 2 and file 4 is left out.
    if (pedalNumber <= pedalCount) writes.push_back({pedalNumber - 1, file.Setting});
  }
  SessionPedalWriter writer(session);
  // The writes are over before the loop below tells the first outcome.
  const PedalWrites done = WritePedals(writer, writes, !line.NoVerify);
  int status = ExitSuccess;
  std::vector<int> written;
  for (const PedalWriteResult& result : done.Results) {
    switch (TellOutcome(env, result, pedalCount)) {
      // The message lists the pedals handled before this one. That includes pedals that read back
      // otherwise, because the break in their case leaves only the switch and still reaches the
      // push_back below.
      case PedalWriteOutcome::ExchangeFailed:
        env.Err << RestoreStoppedMessage(result.Pedal, pedalCount, written, env.UiLanguage) << '\n';
        return ExitDeviceFailure;
      case PedalWriteOutcome::ReadsBackOtherwise:
        status = ExitDeviceFailure;
        break;
      case PedalWriteOutcome::Written:
        env.Out << PedalHeading(result.Pedal, pedalCount, env.UiLanguage) << '\n';
        WriteLines(env.Out, PedalContents(settings->at(result.Pedal + 1).Setting, env.UiLanguage), "  ");
        break;
    }
    written.push_back(result.Pedal + 1);
  }
  return status;
}

}  // namespace tredlix::cli
