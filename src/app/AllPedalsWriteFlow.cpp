/*
 * Writes a set of pedal settings to one device, taken either from a backup folder or from the
 * pedals of the chosen device. Both entry points collect a WriteTarget, which holds what the
 * target has now, and a list of PedalWrite, then hand them to WriteChanges to compare, preview,
 * write and report. Checks and questions come before the first write, so giving up there leaves
 * the device as it was. Pedals are indexes from 0 into Current, which must be filled before
 * WriteChanges is called. When Shown is set, the window's stored settings follow the results.
 */
#include "app/AllPedalsWriteFlow.h"

#include <QMainWindow>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "app/AllPedalsTexts.h"
#include "app/MainWindowParts.h"
#include "app/MainWindowTexts.h"
#include "app/MainWindowView.h"
#include "app/PedalChangesDialog.h"
#include "app/PedalStatePoll.h"
#include "app/TargetDeviceDialog.h"
#include "app/WindowDevice.h"
#include "app/WindowPedalWriter.h"
#include "app/WindowReset.h"
#include "app/WindowState.h"
#include "backup/BackupRead.h"
#include "backup/PedalWrites.h"
#include "device/DeviceCommands.h"
#include "model/FirmwareGate.h"
#include "model/PedalDescription.h"
#include "settingsfile/SettingsFileMessages.h"
#include "ui/DisplayLanguage.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

// The order of the checks picks the wording: an unwritable mode first, then a read error with the
// system's words, and what remains goes to the settings file messages.
QString SettingInputText(const std::filesystem::path& file, const SettingInputProblem& problem) {
  if (problem.UnwritableMode) {
    return texts::ModeNotWritable(ToShownPath(file), *problem.UnwritableMode);
  }
  if (problem.File.Status == SettingsFileStatus::CannotRead) {
    return texts::PathProblem(file, problem.File.Error);
  }
  return ToQString(SettingsFileReadMessage(problem.File, ToShownPath(file).toStdString(), DisplayLanguage()));
}

// Gathers the folder's error and the problems of its files into one text, a reason per line, so
// the user sees them together instead of one per attempt.
QString WhyFolderRejected(const std::filesystem::path& folder, const BackupReadFailure& failure) {
  QStringList reasons;
  if (failure.FolderError) {
    reasons << texts::PathProblem(folder, *failure.FolderError);
  }
  for (const BackupFileProblem& file : failure.Files) {
    // An entry with Problem set is about its first file; an entry without one stands for several
    // files claiming the same pedal number. Files must not be empty in the first case, because
    // front() is taken.
    if (file.Problem) {
      reasons << SettingInputText(file.Files.front(), *file.Problem);
      continue;
    }
    reasons << texts::SeveralFilesForPedal(file.PedalNumber, ToShownPaths(file.Files));
  }
  return texts::NothingWritten(reasons.join(QStringLiteral("\r\n")));
}

void ShowError(UiPrompts& prompts, const QString& text) {
  prompts.ShowMessage({MessageCaption(), text, PromptIcon::Error, PromptButtons::Ok, PromptAnswer::Ok});
}

// Where the pedals go, what they hold now, and what the user is told beside the changes.
struct WriteTarget {
  DeviceSlot Device;
  int PedalCount = 0;
  std::vector<PedalSetting> Current;
  QStringList Notes;
  // The window shows the target's pedals and follows what they hold after the write.
  bool Shown = false;
};

// One row per change: name, setting now, setting after. The lookup in Current is checked, so a
// pedal index past its end throws instead of reading beyond it.
std::vector<PedalChangeRow> ChangeRows(const WriteTarget& target, const std::vector<PedalWrite>& changes) {
  std::vector<PedalChangeRow> rows;
  for (const PedalWrite& change : changes) {
    rows.push_back({texts::PedalName(change.Pedal, target.PedalCount),
                    texts::PedalDescription(target.Current.at(static_cast<std::size_t>(change.Pedal))),
                    texts::PedalDescription(change.Setting)});
  }
  return rows;
}

// Takes over what the device holds now, which is the read-back setting when it differs from the
// one sent. A result whose exchange failed must not come here, since it would be stored as if
// written.
void FollowWrittenPedal(MainWindowParts& parts, const PedalWriteResult& result) {
  const PedalSetting& held =
      result.Outcome == PedalWriteOutcome::ReadsBackOtherwise ? result.ReadBack.Held : result.Written;
  parts.State.Pedals.at(static_cast<std::size_t>(result.Pedal)) = held;
  // The flag goes with the setting just replaced, so it is cleared in the same step.
  parts.State.AdvancedDialogKept.at(static_cast<std::size_t>(result.Pedal)) = false;
  parts.View.DescribePedal(result.Pedal, held);
}

// Results run parallel to changes and may be shorter. With three changes and one result, the first
// pedal gets its outcome and the other two are listed as not written. The notes come last.
QString Report(const WriteTarget& target, const std::vector<PedalWrite>& changes, const PedalWrites& done) {
  QStringList lines;
  if (done.Cancelled) {
    lines << texts::WritesCancelled();
  } else if (done.StoppedByFailedExchange()) {
    lines << texts::WritesStopped();
  } else {
    lines << texts::WritesDone();
  }
  for (std::size_t index = 0; index < changes.size(); ++index) {
    const int pedal = changes[index].Pedal;
    const QString name = texts::PedalName(pedal, target.PedalCount);
    if (index >= done.Results.size()) {
      lines << texts::PedalNotWritten(name);
      continue;
    }
    const PedalWriteResult& result = done.Results[index];
    switch (result.Outcome) {
      case PedalWriteOutcome::Written:
        lines << texts::PedalWritten(name);
        break;
      case PedalWriteOutcome::ReadsBackOtherwise:
        lines << texts::ReadsBackOtherwise(name, result.Written.OutputMode, result.ReadBack.Differences);
        break;
      case PedalWriteOutcome::ExchangeFailed:
        lines << texts::PedalExchangeFailed(name);
        break;
    }
  }
  lines << target.Notes;
  return lines.join(QStringLiteral("\r\n"));
}

// The sizes are compared too, because after a cancel each result present can be Written while
// changes remain: one result for three changes is not a full write.
bool AllWritten(const std::vector<PedalWrite>& changes, const PedalWrites& done) {
  return done.Results.size() == changes.size() &&
         std::all_of(done.Results.begin(), done.Results.end(),
                     [](const PedalWriteResult& result) { return result.Outcome == PedalWriteOutcome::Written; });
}

// Shows what would change, and on the user's word writes those pedals one after the other.
void WriteChanges(MainWindowParts& parts, const WriteTarget& target, const std::vector<PedalWrite>& writes) {
  // Everything below, from the rows to the progress count and the report, works on this reduced
  // list and not on writes, so the indexes of changes and results match.
  const std::vector<PedalWrite> changes = ChangingWrites(target.Current, writes);
  const QString notes = target.Notes.join(QStringLiteral("\r\n"));
  if (changes.empty()) {
    ShowInformation(parts.Prompts, texts::NothingChanges(notes));
    return;
  }
  PedalChangesDialog preview(ChangeRows(target, changes), notes, &parts.View.Window());
  if (parts.Prompts.Exec(preview) != QDialog::Accepted) {
    return;
  }

  // The early returns are all above this line, so the pause set here is always matched by the
  // release at the end, after the report.
  parts.Poll.SetPaused(true);
  WindowPedalWriter writer(parts.Device, target.Device);
  // Declared outside the block because the results are needed after it; the progress is let go at
  // the block's end, before the report is shown.
  PedalWrites done;
  {
    const auto progress = parts.Prompts.ShowProgress(texts::WritingPedals(), static_cast<int>(changes.size()));
    // The callback hands Advance's answer back to WritePedals after passing on the count written
    // so far.
    done = WritePedals(writer, changes, true,
                       [&progress](std::size_t written) { return progress->Advance(static_cast<int>(written)); });
  }
  if (target.Shown) {
    // Pedals written before a cancel or a failure are taken over as well. One whose exchange
    // failed keeps its earlier stored setting, as there is no confirmed value for it.
    for (const PedalWriteResult& result : done.Results) {
      if (result.Outcome != PedalWriteOutcome::ExchangeFailed) FollowWrittenPedal(parts, result);
    }
  }
  if (done.StoppedByFailedExchange()) {
    ResetWindowAfterFailure(parts.View, parts.Poll);
  }
  const QString report = Report(target, changes, done);
  if (AllWritten(changes, done)) {
    ShowInformation(parts.Prompts, report);
  } else {
    ShowWarning(parts.Prompts, report);
  }
  parts.Poll.SetPaused(false);
}

// Takes indexes from 0; the count goes along because a pedal's name is made from both.
QStringList PedalNames(const std::vector<int>& pedals, int pedalCount) {
  QStringList names;
  for (const int pedal : pedals) names << texts::PedalName(pedal, pedalCount);
  return names;
}

// The devices besides the chosen one that the window can work with.
std::vector<FoundDevice> CopyTargets(const WindowState& state, DeviceSlot chosen) {
  std::vector<FoundDevice> targets;
  for (const FoundDevice& device : state.Devices) {
    // Leaves out the chosen device by its slot number, devices that could not be opened, those
    // with a failed exchange, and those CheckDevice turns down.
    if (device.Slot.Number != chosen.Number && !device.AccessDenied && device.FailedExchanges == 0 &&
        CheckDevice(device.Version.Major, device.PedalCount) == DeviceAcceptance::Accepted) {
      targets.push_back(device);
    }
  }
  return targets;
}

}  // namespace

// Nothing is sent to the device until the folder has been read whole, its files found to belong
// together and surplus files agreed to. Each of these steps can end the flow.
void WriteAllPedalsFromFolder(MainWindowParts& parts) {
  const std::optional<QString> chosen = parts.Prompts.GetExistingFolder(texts::ChooseFolderToWriteFrom());
  if (!chosen) {
    return;
  }
  const std::filesystem::path folder = ToPath(*chosen);
  const auto backup = ReadBackupFolder(folder);
  if (!backup) {
    ShowError(parts.Prompts, WhyFolderRejected(folder, backup.Error()));
    return;
  }
  // Files that do not belong together are refused, not asked about; the message lists each file
  // with its time so the user can see which one stands out.
  if (!SavedTogether(*backup)) {
    QStringList filesWithTimes;
    for (const auto& [pedalNumber, file] : *backup) {
      filesWithTimes << QStringLiteral("%1 (%2)").arg(ToShownPath(file.File), ToQString(file.SavedAt));
    }
    ShowError(parts.Prompts, texts::NotSavedTogether(filesWithTimes));
    return;
  }

  const WindowState& state = parts.State;
  const int pedalCount = state.PedalCount;
  const BackupFit fit = FitBackup(*backup, pedalCount);
  if (!fit.FilesBeyondPedals.empty()) {
    QStringList files;
    // These numbers are keys of the backup, counted from 1, not pedal indexes.
    for (const int pedalNumber : fit.FilesBeyondPedals) files << ToShownPath(backup->at(pedalNumber).File);
    if (parts.Prompts.ShowMessage({MessageCaption(), texts::SkipFilesQuestion(files), PromptIcon::Question,
                                   PromptButtons::OkCancel, PromptAnswer::Cancel}) != PromptAnswer::Ok) {
      return;
    }
  }

  WriteTarget target{parts.Device.Chosen(), pedalCount, {}, {}, true};
  const auto pedals = state.Pedals.begin();
  // Copies just the part of the stored array that is in use for this pedal count.
  target.Current.assign(pedals, pedals + PedalsWorkedWith(pedalCount));
  if (!fit.PedalsWithoutFile.empty()) {
    target.Notes << texts::PedalsWithoutFileKept(PedalNames(fit.PedalsWithoutFile, pedalCount));
  }
  std::vector<PedalWrite> writes;
  for (const auto& [pedalNumber, file] : *backup) {
    // File numbers start at 1 and pedal indexes at 0, so file 3 goes to index 2. On a device with
    // two pedals file 3 is dropped here, which the user agreed to above.
    if (pedalNumber <= pedalCount) writes.push_back({pedalNumber - 1, file.Setting});
  }
  WriteChanges(parts, target, writes);
}

// The source settings come from the window's stored state, while the target's are read from the
// device first, since the window does not hold them.
void CopyToAnotherFootSwitch(MainWindowParts& parts) {
  const std::vector<FoundDevice> targets = CopyTargets(parts.State, parts.Device.Chosen());
  QStringList entries;
  // Entries keep the order of targets, so the index the dialog returns picks the same device.
  for (const FoundDevice& device : targets) entries << texts::DeviceListEntry(device.Slot.Number, device.PedalCount);
  TargetDeviceDialog choice(entries, &parts.View.Window());
  // Accepting with no entry chosen counts as giving up.
  if (parts.Prompts.Exec(choice) != QDialog::Accepted || !choice.Chosen()) {
    return;
  }
  const FoundDevice& device = targets.at(static_cast<std::size_t>(*choice.Chosen()));

  // Shown is false: the window keeps showing the source, whose stored settings must not be
  // overwritten with the target's results.
  WriteTarget target{device.Slot, device.PedalCount, {}, {}, false};
  parts.Poll.SetPaused(true);
  // Settings are appended in pedal order, so the position in Current is the pedal index. One
  // failed read ends the copy before anything is written.
  for (int pedal = 0; pedal < device.PedalCount; ++pedal) {
    const auto held = parts.Device.ReadPedal(device.Slot, pedal);
    if (!held) {
      ResetWindowAfterFailure(parts.View, parts.Poll);
      parts.Poll.SetPaused(false);
      return;
    }
    target.Current.push_back(*held);
  }
  parts.Poll.SetPaused(false);

  // Each pedal goes to the pedal at its place: the left pedal stays the left one.
  const int sourceCount = parts.State.PedalCount;
  std::vector<PedalWrite> writes;
  std::vector<int> skipped;
  for (int pedal = 0; pedal < sourceCount; ++pedal) {
    if (const auto to = PedalAtSamePosition(pedal, sourceCount, device.PedalCount)) {
      writes.push_back({*to, parts.State.Pedals.at(static_cast<std::size_t>(pedal))});
    } else {
      skipped.push_back(pedal);
    }
  }
  // The pairs were made in source order; sorting puts them in the order of the target's pedals.
  std::sort(writes.begin(), writes.end(), [](const PedalWrite& a, const PedalWrite& b) { return a.Pedal < b.Pedal; });
  // Target pedals that no source pedal maps to; they are left alone and named in the notes.
  std::vector<int> kept;
  for (int pedal = 0; pedal < device.PedalCount; ++pedal) {
    if (std::none_of(writes.begin(), writes.end(), [pedal](const PedalWrite& write) { return write.Pedal == pedal; })) {
      kept.push_back(pedal);
    }
  }
  if (!skipped.empty()) {
    target.Notes << texts::PedalsTargetLacksSkipped(PedalNames(skipped, sourceCount));
  }
  if (!kept.empty()) {
    target.Notes << texts::TargetPedalsKept(PedalNames(kept, device.PedalCount));
  }
  WriteChanges(parts, target, writes);
}

}  // namespace tredlix
