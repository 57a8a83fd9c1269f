/*
 * Stands between the window's flows and the device link. Each pedal command first checks
 * tryingOut_ and then answers from memory; otherwise it goes to the link, and its result passes
 * through Answered, which runs the failure callback. chosen_ is the slot used when the caller
 * names none, and both Discover and SetTryingOut replace it.
 */
#include "app/WindowDevice.h"

#include <utility>

#include "model/FactorySettings.h"

namespace tredlix {
namespace {

constexpr DeviceSlot TryOutDevice{1};

}  // namespace

WindowDevice::WindowDevice(std::unique_ptr<DeviceBackend> backend, const DebugLog& log,
                           std::function<void()> answerFailure)
    : link_(std::move(backend), log), answerFailure_(std::move(answerFailure)) {}

DiscoveryResult WindowDevice::Discover() {
  // Slots number the devices of the last discovery, so an old choice could mean a different device
  // afterwards.
  chosen_ = DeviceSlot{};
  return link_.RunDiscovery();
}

void WindowDevice::Choose(DeviceSlot device) { chosen_ = device; }

void WindowDevice::SetTryingOut(bool on) {
  tryingOut_ = on;
  // Switching in either direction discards the earlier choice; after try-out a device has to be
  // chosen again.
  chosen_ = on ? TryOutDevice : DeviceSlot{};
}

template <class T>
DeviceResult<T> WindowDevice::Answered(DeviceResult<T> result) const {
  // The callback runs before the result is returned, so the caller must expect the window to have
  // handled the failure already.
  if (!result) {
    answerFailure_();
  }
  return result;
}

DeviceResult<PedalSetting> WindowDevice::ReadPedal(DeviceSlot device, int pedal) {
  if (tryingOut_) {
    PedalSetting factory;
    ApplyFactorySetting(pedal, factory);
    return factory;
  }
  return Answered(link_.Commands().ReadPedal(device, pedal));
}

DeviceResult<void> WindowDevice::WritePedal(DeviceSlot device, int pedal, const PedalSetting& setting) {
  if (tryingOut_) {
    return {};
  }
  return Answered(link_.Commands().WritePedal(device, pedal, setting));
}

DeviceResult<PedalReadBack> WindowDevice::ReadBack(DeviceSlot device, int pedal, const PedalSetting& written) {
  if (tryingOut_) {
    return PedalReadBack{written, {}};
  }
  return Answered(link_.Commands().ReadBack(device, pedal, written));
}

// Works on the chosen device only. Trying out, the factory settings are applied to the settings
// passed in and returned.
DeviceResult<std::vector<PedalSetting>> WindowDevice::RestoreFactorySettings(std::vector<PedalSetting> held) {
  if (tryingOut_) {
    return WithFactorySettings(std::move(held));
  }
  return Answered(link_.Commands().RestoreFactorySettings(chosen_, std::move(held)));
}

DeviceResult<std::uint8_t> WindowDevice::ReadPressedPedals() {
  if (tryingOut_) {
    return std::uint8_t{0};
  }
  return Answered(link_.Commands().ReadPressedPedals(chosen_));
}

}  // namespace tredlix
