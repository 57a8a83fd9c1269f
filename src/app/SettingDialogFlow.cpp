#include "app/SettingDialogFlow.h"

#include <QMainWindow>
#include <QPushButton>

#include "app/MainWindowParts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "app/SettingForms.h"
#include "app/WindowReset.h"
#include "device/DeviceLink.h"
#include "model/PedalDescription.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

QString PedalName(const ProcessState& state, int pedalNo) {
  return ToQString(GetPedalName(pedalNo, state.SelectedNumberOfPedals()));
}

// Shows a dialog that its load allows to show, then brings the main window back.
void RunSettingDialog(MainWindowParts& parts, SettingDialog& dialog) {
  if (dialog.Load()) {
    parts.Prompts.Exec(dialog);
  }
  parts.View.BringToFront();
}

}  // namespace

void WritePedalToDevice(MainWindowParts& parts, int pedalNo, bool describeAfterWrite) {
  parts.Poll.SetTimerIsProhibited(true);
  if (parts.Link.Commands().WritePedal(pedalNo) == ExchangeResult::Failed) {
    ResetWindowAfterFailure(parts.View, parts.Poll);
  } else {
    if (describeAfterWrite) {
      WritePedalContents(parts.View, parts.State);
    }
    ShowInformation(parts.Prompts, PedalName(parts.State, pedalNo) + QStringLiteral("の設定が正常に終わりました。"));
  }
  parts.Poll.SetTimerIsProhibited(false);
}

void ShowAdvancedDialog(MainWindowParts& parts, int pedalNo, bool fresh) {
  ProcessState& state = parts.State;
  const auto index = static_cast<std::size_t>(pedalNo);
  auto& dialog = parts.Forms.formAdvancedSetting.at(index);
  if (fresh || !state.AdvancedSettingExisting.at(index) || !dialog) {
    dialog =
        std::make_unique<AdvancedSettingDialog>(DialogContext{state, parts.Prompts, parts.Log}, &parts.View.Window());
  }
  RunSettingDialog(parts, *dialog);
  // Also when the dialog closed before it came up, so that a kept dialog never shows the
  // settings-file message again.
  state.SettingByTextFile = false;
}

void SetPedalStandard(MainWindowParts& parts, int pedalNo) {
  ProcessState& state = parts.State;
  const auto index = static_cast<std::size_t>(pedalNo);
  QPushButton& button = parts.View.Column(pedalNo).StandardButton();
  button.setEnabled(false);
  state.SelectedPedalNo = pedalNo;
  state.SettingEnabled = false;
  parts.Forms.StandardSettingExisting.fill(false);
  // The next advanced dialog of this pedal starts again from the record.
  state.AdvancedSettingExisting.at(index) = false;

  auto& dialog = parts.Forms.formStandardSetting.at(index);
  dialog =
      std::make_unique<StandardSettingDialog>(DialogContext{state, parts.Prompts, parts.Log}, &parts.View.Window());
  button.setEnabled(true);
  parts.Forms.StandardSettingExisting.at(index) = true;
  RunSettingDialog(parts, *dialog);

  if (!state.SettingEnabled) {
    return;
  }
  WritePedalContents(parts.View, state);
  WritePedalToDevice(parts, pedalNo, false);
}

void SetPedalAdvanced(MainWindowParts& parts, int pedalNo) {
  ProcessState& state = parts.State;
  QPushButton& button = parts.View.Column(pedalNo).AdvancedButton();
  button.setEnabled(false);
  state.SelectedPedalNo = pedalNo;
  state.SettingEnabled = false;
  button.setEnabled(true);
  ShowAdvancedDialog(parts, pedalNo, false);
  if (!state.SettingEnabled) {
    return;
  }
  WritePedalToDevice(parts, pedalNo, true);
}

}  // namespace tredlix
