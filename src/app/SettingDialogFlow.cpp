/*
 * Runs the setting dialogs of a pedal and sends the outcome to the device. Both button handlers
 * load a dialog from the pedal's record in the window state, store the dialog's setting back there
 * and write if the user accepted. The write sends that record, so it must be updated first. An
 * advanced dialog is kept and shown again as left until a standard dialog for the same pedal or a
 * newly selected device ends that.
 */
#include "app/SettingDialogFlow.h"

#include <QMainWindow>

#include "app/MainWindowParts.h"
#include "app/MainWindowTexts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "app/SettingForms.h"
#include "app/WindowDevice.h"
#include "app/WindowPedalWriter.h"
#include "app/WindowReset.h"
#include "app/WindowState.h"
#include "ui/UiPrompts.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

EditedPedal EditedPedalOf(const MainWindowParts& parts, int pedalNo) {
  EditedPedal pedal{pedalNo, parts.State.PedalCount, std::nullopt};
  // The number tells several devices apart; with one device it stays nullopt.
  if (parts.State.Devices.size() > 1) {
    pedal.DeviceNumber = parts.Device.Chosen().Number;
  }
  return pedal;
}

// Shows a dialog whose load allows it, then brings the main window back.
DialogAnswer RunSettingDialog(MainWindowParts& parts, SettingDialog& dialog, bool loaded) {
  // A dialog that could not load is not shown and counts as no write, yet its setting is still
  // returned.
  const bool write = loaded && parts.Prompts.Exec(dialog) == QDialog::Accepted;
  parts.View.BringToFront();
  return {write, dialog.Setting()};
}

}  // namespace

void WritePedalToDevice(MainWindowParts& parts, int pedalNo, bool describeAfterWrite) {
  // Pausing leaves the poll's started state alone, and ticks that arrive while a message below is
  // up return at once.
  parts.Poll.SetPaused(true);
  PedalSetting& record = parts.State.Pedals.at(static_cast<std::size_t>(pedalNo));
  WindowPedalWriter writer(parts.Device, parts.Device.Chosen());
  const PedalWriteResult result = WriteOnePedal(writer, {pedalNo, record}, true);
  if (result.Outcome == PedalWriteOutcome::ExchangeFailed) {
    ResetWindowAfterFailure(parts.View, parts.Poll);
  } else if (result.Outcome == PedalWriteOutcome::ReadsBackOtherwise) {
    // The device holds something other than what was sent, so the record, a reference into the
    // window state, follows the device. This happens before the warning, which waits for the user.
    record = result.ReadBack.Held;
    parts.View.DescribePedal(pedalNo, record);
    ShowWarning(parts.Prompts, texts::ReadsBackOtherwise(texts::PedalName(pedalNo, parts.State.PedalCount),
                                                         result.Written.OutputMode, result.ReadBack.Differences));
  } else {
    // The record keeps what was written: bytes no mode reads stay as the window had them.
    if (describeAfterWrite) {
      parts.View.DescribePedal(pedalNo, record);
    }
    ShowInformation(
        parts.Prompts,
        WindowTexts::tr("%1の設定が正常に終わりました。").arg(texts::PedalName(pedalNo, parts.State.PedalCount)));
  }
  parts.Poll.SetPaused(false);
}

DialogAnswer AskInAdvancedDialog(MainWindowParts& parts, int pedalNo, const PedalSetting& setting,
                                 bool fromSettingsFile) {
  const auto index = static_cast<std::size_t>(pedalNo);
  auto& dialog = parts.Forms.AdvancedDialogs.at(index);
  bool& kept = parts.State.AdvancedDialogKept.at(index);
  AdvancedLoad how = fromSettingsFile ? AdvancedLoad::FromSettingsFile : AdvancedLoad::FromRecord;
  // The flag alone is not enough, as the dialog may not exist. The first opening builds one from
  // the record, the second shows it as left. A settings file replaces it, and the next press of
  // the advanced button then finds that newer dialog.
  if (kept && dialog && !fromSettingsFile) {
    how = AdvancedLoad::AsLeft;
  } else {
    dialog = std::make_unique<AdvancedSettingDialog>(DialogContext{parts.Prompts, parts.Log}, &parts.View.Window());
    kept = true;
  }
  const bool loaded = dialog->Load(setting, EditedPedalOf(parts, pedalNo), how);
  return RunSettingDialog(parts, *dialog, loaded);
}

void SetPedalStandard(MainWindowParts& parts, int pedalNo) {
  const auto index = static_cast<std::size_t>(pedalNo);
  // Clearing all flags first leaves this pedal's as the only one set.
  parts.Forms.StandardDialogOpen.fill(false);
  // The next advanced dialog of this pedal starts again from the setting.
  parts.State.AdvancedDialogKept.at(index) = false;

  auto& dialog = parts.Forms.StandardDialogs.at(index);
  dialog = std::make_unique<StandardSettingDialog>(DialogContext{parts.Prompts, parts.Log}, &parts.View.Window());
  parts.Forms.StandardDialogOpen.at(index) = true;
  PedalSetting& record = parts.State.Pedals.at(index);
  const bool loaded = dialog->Load(record, EditedPedalOf(parts, pedalNo));
  const DialogAnswer answer = RunSettingDialog(parts, *dialog, loaded);
  // Taken over even when the user cancels, so that corrections made by the load reach the record.
  record = answer.Setting;
  if (!answer.Write) {
    return;
  }
  // Described here already, hence the false below; the advanced flow passes true and leaves this
  // to the write.
  parts.View.DescribePedal(pedalNo, record);
  WritePedalToDevice(parts, pedalNo, false);
}

void SetPedalAdvanced(MainWindowParts& parts, int pedalNo) {
  PedalSetting& record = parts.State.Pedals.at(static_cast<std::size_t>(pedalNo));
  const DialogAnswer answer = AskInAdvancedDialog(parts, pedalNo, record, false);
  // The dialog was given a reference to this record, so the record changes only once the dialog
  // has ended.
  record = answer.Setting;
  if (answer.Write) {
    WritePedalToDevice(parts, pedalNo, true);
  }
}

}  // namespace tredlix
