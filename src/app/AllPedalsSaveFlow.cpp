/*
 * Saves the pedal settings held by the window into a folder the user picks. SaveAllPedals first
 * makes a plan, asks before replacing earlier files, and only then writes; a cancelled choice, a
 * refusal or a failure ends it at that step. The helpers above it turn a failed write into the
 * message shown.
 */
#include "app/AllPedalsSaveFlow.h"

#include <QStringList>
#include <ctime>

#include "app/AllPedalsTexts.h"
#include "app/MainWindowParts.h"
#include "app/WindowDevice.h"
#include "app/WindowState.h"
#include "backup/BackupSave.h"
#include "device/DeviceCommands.h"
#include "log/LocalTime.h"
#include "settingsfile/SettingsFileMessages.h"
#include "settingsfile/SettingsFileReader.h"
#include "ui/DisplayLanguage.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

QString WhyNotSaved(const BackupFailure& failure) {
  if (failure.DanglingLinkTarget) {
    return texts::DanglingLinkFolder(ToShownPath(failure.File.Path), ToShownPath(*failure.DanglingLinkTarget));
  }
  return texts::PathProblem(failure.File.Path, failure.File.Error);
}

QString WhatWasSaved(const BackupFailure& failure) {
  // With no earlier file set aside, the message can say that nothing was saved. Otherwise it must
  // tell the user under which name each of those files now stands.
  if (failure.File.SetAside.empty()) {
    return texts::NothingSaved(WhyNotSaved(failure));
  }
  QStringList kept;
  for (const EarlierFileSetAside& file : failure.File.SetAside)
    kept << texts::EarlierFileKeptAs(file.Name, file.StandsAt);
  return texts::EarlierFilesSetAside(WhyNotSaved(failure), kept);
}

}  // namespace

void SaveAllPedals(MainWindowParts& parts) {
  const std::optional<QString> chosen = parts.Prompts.GetExistingFolder(texts::ChooseFolderToSaveInto());
  if (!chosen) {
    return;
  }
  const std::filesystem::path folder = ToPath(*chosen);
  const WindowState& state = parts.State;
  const auto pedals = state.Pedals.begin();
  // Only the first PedalsWorkedWith(PedalCount) settings of the window's state go into the plan,
  // not the whole array.
  const auto plan =
      PlanBackup(folder, VersionOf(state, parts.Device.Chosen()), {pedals, pedals + PedalsWorkedWith(state.PedalCount)},
                 LocalCalendarTime(std::time(nullptr)));
  if (!plan) {
    ShowWarning(parts.Prompts, texts::NothingSaved(texts::PathProblem(folder, plan.Error())));
    return;
  }
  // The question comes up only when files are in the way, and any answer but Ok returns before
  // WriteBackup is reached.
  if (!plan->InTheWay.empty() &&
      parts.Prompts.ShowMessage({MessageCaption(), texts::ReplaceEarlierSaveQuestion(ToShownPaths(plan->InTheWay)),
                                 PromptIcon::Question, PromptButtons::OkCancel, PromptAnswer::Cancel}) !=
          PromptAnswer::Ok) {
    return;
  }
  if (const auto written = WriteBackup(folder, *plan); !written) {
    ShowWarning(parts.Prompts, WhatWasSaved(written.Error()));
    return;
  }
  // The plan's leftover files are listed as deleted earlier files; an empty list drops that part
  // of the message.
  ShowInformation(parts.Prompts, texts::AllPedalsSaved(ToShownPath(folder), ToShownPaths(plan->LeftOver)));
}

}  // namespace tredlix
