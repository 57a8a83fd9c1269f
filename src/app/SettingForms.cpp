#include "app/SettingForms.h"

namespace tredlix {

void SettingForms::CloseSettingForms() {
  for (int pedal = 0; pedal < MaxPedals; ++pedal) {
    const auto index = static_cast<std::size_t>(pedal);
    if (StandardSettingExisting.at(index) && formStandardSetting.at(index)) {
      formStandardSetting.at(index)->RequestClose();
    }
  }
}

}  // namespace tredlix
