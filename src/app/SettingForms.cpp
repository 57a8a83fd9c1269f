#include "app/SettingForms.h"

namespace tredlix {

void SettingForms::CloseSettingForms(const std::array<bool, MaxPedals>& advancedSettingExisting) {
  for (std::size_t pedal = 0; pedal < MaxPedals; ++pedal) {
    if (StandardSettingExisting[pedal] && formStandardSetting[pedal]) {
      formStandardSetting[pedal]->RequestClose();
    }
    if (advancedSettingExisting[pedal] && formAdvancedSetting[pedal]) {
      formAdvancedSetting[pedal]->RequestClose();
    }
  }
}

}  // namespace tredlix
