/*
 * Runs the backup command: choose a device, read all its pedals, plan the files, then write them.
 * Each stage returns its own exit status on failure, and the folder is not changed before
 * WriteBackup. Complaints go to env.Err, while env.Out gets the written paths and the notes on
 * removed files once everything has succeeded.
 */
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "backup/BackupSave.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/TerminalText.h"
#include "fileio/Utf8Path.h"

namespace tredlix::cli {
namespace {

void SayWhyNotWritten(CliEnvironment& env, const BackupFailure& failure) {
  // Comes first because the general message would name only the link, and the user needs to know
  // where it points.
  if (failure.DanglingLinkTarget) {
    env.Err << DanglingLinkMessage(ShownPath(failure.File.Path), ShownPath(*failure.DanglingLinkTarget), env.UiLanguage)
            << '\n';
    return;
  }
  env.Err << FileErrorMessage(ShownPath(failure.File.Path), failure.File.Error, env.UiLanguage) << '\n';
  for (const EarlierFileSetAside& file : failure.File.SetAside) {
    env.Err << EarlierFileSetAsideMessage(ShownPath(file.Name), ShownPath(file.StandsAt), env.UiLanguage) << '\n';
  }
  // Then the new file stands at those names: something was written.
  if (failure.At == BackupFailure::Step::ReplacingFiles && failure.File.SetAside.empty()) {
    env.Err << NothingWrittenMessage(env.UiLanguage) << '\n';
  }
}

}  // namespace

int RunBackup(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindAndChooseDevice(env, line);
  // The error is itself the exit status, here and for the pedals below.
  if (!found) return found.Error();
  DeviceSession& session = *found.Value();
  // All pedals are read before the folder is looked at, so a device that fails halfway leaves an
  // earlier backup as it was.
  const auto pedals = ReadEveryPedal(env, session);
  if (!pedals) return pedals.Error();

  const std::filesystem::path folder = PathFromUtf8(line.Path);
  const auto plan = PlanBackup(folder, session.Chosen().Version, *pedals, env.LocalTime());
  if (!plan) {
    env.Err << FileErrorMessage(ShownPath(folder), plan.Error(), env.UiLanguage) << '\n';
    return ExitFileFailure;
  }
  // Lists all the files in the way, not just the first, so the user can decide about Force in one
  // go. With Force they are replaced or removed.
  if (!line.Force && !plan->InTheWay.empty()) {
    for (const std::filesystem::path& file : plan->InTheWay) {
      env.Err << FileExistsMessage(ShownPath(file), env.UiLanguage) << '\n';
    }
    env.Err << NothingWrittenMessage(env.UiLanguage) << '\n';
    return ExitFileFailure;
  }
  if (const auto written = WriteBackup(folder, *plan); !written) {
    SayWhyNotWritten(env, written.Error());
    return ExitFileFailure;
  }
  for (const NewFileContents& file : plan->Files) env.Out << ShownPath(file.Path) << '\n';
  for (const std::filesystem::path& file : plan->LeftOver) {
    env.Out << EarlierFileRemovedMessage(ShownPath(file), env.UiLanguage) << '\n';
  }
  return ExitSuccess;
}

}  // namespace tredlix::cli
