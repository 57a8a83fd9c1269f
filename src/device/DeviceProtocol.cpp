/*
 * Overlays a pedal's initial mode and leading common data on an existing setting; other bytes keep
 * their values, and an out-of-range index throws.
 */
#include "device/DeviceProtocol.h"

namespace tredlix {

void ApplyInitialSetting(int pedalIndex, PedalSetting& setting) {
  const InitialPedalSetting& initial = InitialPedalSettings.at(static_cast<std::size_t>(pedalIndex));
  setting.OutputMode = initial.OutputMode;
  setting.CommonData[0] = initial.CommonData0;
  if (initial.SetsCommonData1) {
    setting.CommonData[1] = initial.CommonData1;
  }
}

}  // namespace tredlix
