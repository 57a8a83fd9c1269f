#include "app/SettingForms.h"

namespace tredlix {

void SettingForms::CloseSettingForms(const std::array<bool, MaxPedals>& AdvancedSettingExisting) {
  for (std::size_t pedal = 0; pedal < MaxPedals; ++pedal) {
    if (StandardSettingExisting[pedal] && formStandardSetting[pedal]) {
      formStandardSetting[pedal]->RequestClose();
    }
    if (AdvancedSettingExisting[pedal] && formAdvancedSetting[pedal]) {
      formAdvancedSetting[pedal]->RequestClose();
    }
  }
}

}  // namespace tredlix
