#include "app/SettingDialogFlow.h"

#include <QMainWindow>
#include <QPushButton>
#include <optional>
#include <vector>

#include "app/MainWindowParts.h"
#include "app/MainWindowTexts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "app/SettingForms.h"
#include "app/WindowReset.h"
#include "device/DeviceLink.h"
#include "dialogs/DisplayLanguage.h"
#include "model/PedalDescription.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

QString PedalName(const ProcessState& state, int pedalNo) {
  return ToQString(GetPedalName(pedalNo, state.SelectedNumberOfPedals(), DisplayLanguage()));
}

// Shows a dialog that its load allows to show, then brings the main window back.
void RunSettingDialog(MainWindowParts& parts, SettingDialog& dialog) {
  if (dialog.Load()) {
    parts.Prompts.Exec(dialog);
  }
  parts.View.BringToFront();
}

// The bytes the pedal holds otherwise than written; nothing when an exchange failed.
std::optional<std::vector<ByteDifference>> WriteAndReadBack(MainWindowParts& parts, int pedalNo,
                                                            const PedalSetting& written) {
  DeviceCommands& commands = parts.Link.Commands();
  if (commands.WritePedal(pedalNo) == ExchangeResult::Failed) {
    return std::nullopt;
  }
  if (parts.Link.Exchange().TryingFunctions()) {
    return std::vector<ByteDifference>{};  // no pedal to read
  }
  // A pedal whose memory fails keeps other bytes than it was sent: only a read tells.
  return commands.ReadBackDifferences(pedalNo, written);
}

}  // namespace

void WritePedalToDevice(MainWindowParts& parts, int pedalNo, bool describeAfterWrite) {
  parts.Poll.SetTimerIsProhibited(true);
  PedalSetting& record = parts.State.Pedals.at(static_cast<std::size_t>(pedalNo));
  const PedalSetting written = record;
  const auto differences = WriteAndReadBack(parts, pedalNo, written);
  if (!differences) {
    ResetWindowAfterFailure(parts.View, parts.Poll);
  } else if (!differences->empty()) {
    WritePedalContents(parts.View, parts.State);  // what the pedal holds
    ShowWarning(parts.Prompts,
                texts::ReadsBackOtherwise(PedalName(parts.State, pedalNo), written.OutputMode, *differences));
  } else {
    record = written;  // bytes no mode reads stay as the window had them
    if (describeAfterWrite) {
      WritePedalContents(parts.View, parts.State);
    }
    ShowInformation(parts.Prompts,
                    WindowTexts::tr("%1の設定が正常に終わりました。").arg(PedalName(parts.State, pedalNo)));
  }
  parts.Poll.SetTimerIsProhibited(false);
}

void ShowAdvancedDialog(MainWindowParts& parts, int pedalNo, bool fresh) {
  ProcessState& state = parts.State;
  const auto index = static_cast<std::size_t>(pedalNo);
  auto& dialog = parts.Forms.AdvancedDialogs.at(index);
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
  parts.Forms.StandardDialogOpen.fill(false);
  // The next advanced dialog of this pedal starts again from the record.
  state.AdvancedSettingExisting.at(index) = false;

  auto& dialog = parts.Forms.StandardDialogs.at(index);
  dialog =
      std::make_unique<StandardSettingDialog>(DialogContext{state, parts.Prompts, parts.Log}, &parts.View.Window());
  button.setEnabled(true);
  parts.Forms.StandardDialogOpen.at(index) = true;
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
