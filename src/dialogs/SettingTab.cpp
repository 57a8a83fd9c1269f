#include "dialogs/SettingTab.h"

#include "dialogs/DialogControls.h"

namespace tredlix {

SettingTab::SettingTab() {
  // Set before the controls are made: their automatic sizes follow the font they have then.
  setFont(DialogFont());
}

void SettingTab::SetWriteEnabled(bool enabled) {
  writeEnabled_ = enabled;
  emit WriteEnabledChanged();
}

}  // namespace tredlix
