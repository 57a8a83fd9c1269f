/*
 * Tests and closes the setting dialogs pedal by pedal, skipping pedals that have none. Visibility
 * is asked of the dialogs themselves, but closing goes by flags: StandardDialogOpen for the
 * standard dialogs, the caller's array for the advanced ones.
 */
#include "app/SettingForms.h"

namespace tredlix {

bool SettingForms::AnyOnScreen() const {
  for (std::size_t pedal = 0; pedal < MaxPedals; ++pedal) {
    if ((StandardDialogs[pedal] && StandardDialogs[pedal]->isVisible()) ||
        (AdvancedDialogs[pedal] && AdvancedDialogs[pedal]->isVisible())) {
      return true;
    }
  }
  return false;
}

void SettingForms::CloseOpenDialogs(const std::array<bool, MaxPedals>& advancedDialogKept) {
  for (std::size_t pedal = 0; pedal < MaxPedals; ++pedal) {
    if (StandardDialogOpen[pedal] && StandardDialogs[pedal]) {
      StandardDialogs[pedal]->RequestClose();
    }
    if (advancedDialogKept[pedal] && AdvancedDialogs[pedal]) {
      AdvancedDialogs[pedal]->RequestClose();
    }
  }
}

}  // namespace tredlix
