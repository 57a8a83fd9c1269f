#pragma once

#include <array>
#include <vector>

#include "device/Discovery.h"
#include "model/PedalSetting.h"

namespace tredlix {

// What the main window shows and works on besides its controls.
struct WindowState {
  // As the last discovery found them; the list shows them in this order.
  std::vector<FoundDevice> Devices;
  // Of the device worked with, or of the one the user tries out.
  int PedalCount = 0;
  // As the device holds them, or as a flow is about to write them.
  std::array<PedalSetting, MaxPedals> Pedals{};
  // The pedal's advanced dialog shows again as the user left it: its setting has not changed
  // since the dialog last showed it.
  std::array<bool, MaxPedals> AdvancedDialogKept{};
};

// The firmware version of a device found; of none, 0.0.0 (trying out without a device).
inline FirmwareVersion VersionOf(const WindowState& state, DeviceSlot device) {
  const std::vector<FoundDevice>& devices = state.Devices;
  return device.Number >= 1 && device.Number <= static_cast<int>(devices.size())
             ? devices[static_cast<std::size_t>(device.Number - 1)].Version
             : FirmwareVersion{};
}

}  // namespace tredlix
