/*
 * Carries what the setting dialogs share: a load that can be called off, closing from outside,
 * captions and log lines. LoadSetting stores its arguments before it calls LoadContents, since the
 * override works on setting_ and names the pedal through pedal_.
 */
#include "dialogs/SettingDialog.h"

#include <string>

#include "dialogs/DialogControls.h"
#include "log/DebugLog.h"
#include "model/PedalDescription.h"
#include "ui/DisplayLanguage.h"
#include "ui/TextConversion.h"

namespace tredlix {

SettingDialog::SettingDialog(DialogContext context, QWidget* parent) : QDialog(parent), context_(context) {
  // Fixed single border, neither minimise nor maximise box.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(DialogFont());
}

bool SettingDialog::LoadSetting(const PedalSetting& setting, const EditedPedal& pedal) {
  setting_ = setting;
  pedal_ = pedal;
  loading_ = true;
  closeRequested_ = false;
  const bool goOn = LoadContents();
  loading_ = false;
  return goOn && !closeRequested_;
}

void SettingDialog::RequestClose() {
  if (isVisible()) {
    reject();
  } else if (loading_) {
    // Remembered because reject() has no effect yet; LoadSetting then returns false even if
    // LoadContents wanted to go on.
    closeRequested_ = true;
  }
}

void SettingDialog::LogForPedal(const char* before, const char* after) const {
  context_.Log.WriteLog(before + std::to_string(pedal_.Pedal) + after);
}

QString SettingDialog::PedalName() const {
  return ToQString(GetPedalName(pedal_.Pedal, pedal_.PedalCount, DisplayLanguage()));
}

QString SettingDialog::TitleOf(const QString& oneDevice, const QString& severalDevices) const {
  if (pedal_.DeviceNumber) {
    // Each arg() fills the lowest numbered marker left, so the name must come before the number.
    return severalDevices.arg(PedalName()).arg(*pedal_.DeviceNumber);
  }
  return oneDevice.arg(PedalName());
}

}  // namespace tredlix
