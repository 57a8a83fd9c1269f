#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "device/DeviceBackend.h"
#include "device/DeviceLink.h"
#include "log/DebugLog.h"

namespace tredlix {

// The device the window works with: the one chosen in the list, or none while the user tries the
// functions out, when every command succeeds with nothing sent (a pedal reads as its factory
// setting, and none is pressed). A failed exchange is answered as the window answers every one
// before the caller sees the failure.
class WindowDevice {
 public:
  WindowDevice(std::unique_ptr<DeviceBackend> backend, const DebugLog& log, std::function<void()> answerFailure);

  // Forgets the chosen device. The failed questions to the devices are the caller's to answer.
  DiscoveryResult Discover();
  void AnswerFailure() const { answerFailure_(); }

  void Choose(DeviceSlot device);
  DeviceSlot Chosen() const { return chosen_; }
  // Trying out stands for the first device.
  void SetTryingOut(bool on);
  bool TryingOut() const { return tryingOut_; }

  // Of the chosen device, or of another device found (the target of a copy).
  DeviceResult<PedalSetting> ReadPedal(int pedal) { return ReadPedal(chosen_, pedal); }
  DeviceResult<PedalSetting> ReadPedal(DeviceSlot device, int pedal);
  DeviceResult<void> WritePedal(int pedal, const PedalSetting& setting) { return WritePedal(chosen_, pedal, setting); }
  DeviceResult<void> WritePedal(DeviceSlot device, int pedal, const PedalSetting& setting);
  // Trying out, the pedal holds what was written.
  DeviceResult<PedalReadBack> ReadBack(int pedal, const PedalSetting& written) {
    return ReadBack(chosen_, pedal, written);
  }
  DeviceResult<PedalReadBack> ReadBack(DeviceSlot device, int pedal, const PedalSetting& written);
  DeviceResult<std::vector<PedalSetting>> RestoreFactorySettings(std::vector<PedalSetting> held);
  DeviceResult<std::uint8_t> ReadPressedPedals();

 private:
  template <class T>
  DeviceResult<T> Answered(DeviceResult<T> result) const;

  DeviceLink link_;
  std::function<void()> answerFailure_;
  DeviceSlot chosen_;
  bool tryingOut_ = false;
};

}  // namespace tredlix
