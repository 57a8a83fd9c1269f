#pragma once

#include "app/WindowDevice.h"
#include "backup/PedalWrites.h"

namespace tredlix {

// Writes through the window's device, which answers a failed exchange as the window does.
class WindowPedalWriter : public PedalWriter {
 public:
  WindowPedalWriter(WindowDevice& device, DeviceSlot target) : device_(device), target_(target) {}

  DeviceResult<void> WritePedal(int pedal, const PedalSetting& setting) override {
    return device_.WritePedal(target_, pedal, setting);
  }
  DeviceResult<PedalReadBack> ReadBack(int pedal, const PedalSetting& written) override {
    return device_.ReadBack(target_, pedal, written);
  }

 private:
  WindowDevice& device_;
  DeviceSlot target_;
};

}  // namespace tredlix
