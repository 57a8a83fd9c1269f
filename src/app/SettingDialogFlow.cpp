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

// Sends the record of the pedal; on success names the pedal, on failure leaves the
// window without a device (the exchange has shown the communication error).
void WritePedalToDevice(MainWindowParts& parts, int pedalNo, const QString& pedalName) {
  parts.Poll.SetTimerIsProhibited(true);
  if (parts.Link.Commands().WritePedal(pedalNo)) {
    ResetWindowAfterFailure(parts.View, parts.Poll);
  } else {
    ShowInformation(parts.Prompts, pedalName + QStringLiteral("の設定が正常に終わりました。"));
  }
  parts.Poll.SetTimerIsProhibited(false);
}

}  // namespace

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
  dialog = std::make_unique<formStandardSettingC>(DialogContext{state, parts.Prompts, parts.Log}, &parts.View.Window());
  button.setEnabled(true);
  parts.Forms.StandardSettingExisting.at(index) = true;
  if (dialog->Load()) {
    parts.Prompts.Exec(*dialog);
  }

  const QString pedalName = PedalName(state, pedalNo);
  parts.View.BringToFront();
  if (!state.SettingEnabled) {
    return;
  }
  WritePedalContents(parts.View, state);
  WritePedalToDevice(parts, pedalNo, pedalName);
}

}  // namespace tredlix
