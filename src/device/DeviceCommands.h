#pragma once

#include <cstdint>
#include <vector>

#include "device/CommandExchange.h"
#include "model/FirmwareVersion.h"
#include "model/PedalSetting.h"
#include "model/RecordComparison.h"

namespace tredlix {

// What a pedal holds after a write, and where that differs from what was written.
struct PedalReadBack {
  PedalSetting Held;
  std::vector<ByteDifference> Differences;  // only the bytes the written mode defines
};

// The device's commands, each on the device it is given. A sequence stops at the first failed
// exchange; later pedals stay untouched. Pedal indices run from 0.
class DeviceCommands {
 public:
  explicit DeviceCommands(CommandExchange& exchange);

  DeviceResult<FirmwareVersion> ReadFirmwareVersion(DeviceSlot device);
  DeviceResult<int> ReadPedalCount(DeviceSlot device);

  // The pedal's setting, with its additional data in mode 9.
  DeviceResult<PedalSetting> ReadPedal(DeviceSlot device, int pedal);
  // Pedals 0 to pedalCount - 1, never more than the five a device can be worked with.
  DeviceResult<std::vector<PedalSetting>> ReadPedals(DeviceSlot device, int pedalCount);

  // Sends the setting, and for mode 9 its five additional-data blocks.
  DeviceResult<void> WritePedal(DeviceSlot device, int pedal, const PedalSetting& setting);

  // Reads the pedal back after `written` was sent to it.
  DeviceResult<PedalReadBack> ReadBack(DeviceSlot device, int pedal, const PedalSetting& written);

  // Writes each pedal its factory setting over the bytes it holds now (`held`, one per pedal), then
  // tells the device to restore its own; gives what was written.
  DeviceResult<std::vector<PedalSetting>> RestoreFactorySettings(DeviceSlot device, std::vector<PedalSetting> held);

  // Bit i set while pedal i is pressed.
  DeviceResult<std::uint8_t> ReadPressedPedals(DeviceSlot device);

 private:
  DeviceResult<void> WriteSetting(DeviceSlot device, int pedal, const PedalSetting& setting);

  CommandExchange& exchange_;
};

// A device may claim more pedals than the five that can be worked with; the extra ones are never touched.
int PedalsWorkedWith(int pedalCount);

}  // namespace tredlix
