#include "dialogs/SettingDialog.h"

#include <string>

#include "dialogs/DialogControls.h"
#include "dialogs/DisplayLanguage.h"
#include "log/DebugLog.h"
#include "model/PedalDescription.h"
#include "model/ProcessState.h"
#include "ui/TextConversion.h"

namespace tredlix {

SettingDialog::SettingDialog(DialogContext context, QWidget* parent) : QDialog(parent), context_(context) {
  // Fixed single border, neither minimise nor maximise box.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(DialogFont());
}

bool SettingDialog::Load() {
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
    closeRequested_ = true;
  }
}

void SettingDialog::LogForPedal(const char* before, const char* after) const {
  context_.Log.WriteLog(before + std::to_string(context_.State.SelectedPedalNo) + after);
}

QString DialogTitle(const QString& kind, const ProcessState& state) {
  QString title = kind;
  if (state.NumberOfTredlixes > 1) {
    title += QStringLiteral(" No.") + QString::number(state.SelectedTredlix);
  }
  return title + QStringLiteral("  ") +
         ToQString(GetPedalName(state.SelectedPedalNo, state.SelectedNumberOfPedals(), DisplayLanguage()));
}

}  // namespace tredlix
