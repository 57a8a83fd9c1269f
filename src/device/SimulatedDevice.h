#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "device/DeviceProtocol.h"
#include "model/PedalSetting.h"

namespace tredlix {

// A pedal record as the device holds it after leaving the factory.
PedalSetting FactoryPedalSetting(int pedalIndex);

// A pedal whose memory fails at one byte: every setting written to it is stored with
// that byte of its common data changed.
struct ChangedByteFault {
  int Pedal = 1;  // counted from 1, as tredlixctl counts
  int CommonDataIndex = 0;

  bool operator==(const ChangedByteFault&) const = default;
};

struct SimulatedDeviceState {
  std::uint8_t VersionMajor = 2;
  std::uint8_t VersionMinor = 3;
  std::uint8_t VersionRevision = 2;
  std::uint8_t Pedals = 3;
  std::uint8_t Pressed = 0;   // pedal-state bits the device reports
  bool Unresponsive = false;  // answers nothing at all
  std::string SerialNumber;   // empty: the device reports none
  std::string Path;           // empty: the bus gives it one from its position
  std::optional<ChangedByteFault> ChangedByte;
  std::array<PedalSetting, MaxPedals> Settings{FactoryPedalSetting(0), FactoryPedalSetting(1), FactoryPedalSetting(2),
                                               FactoryPedalSetting(3), FactoryPedalSetting(4)};

  bool operator==(const SimulatedDeviceState&) const = default;
};

// Reply byte 1: the command echoed when it was carried out, this value when refused.
inline constexpr std::uint8_t ReplyRefused = 0xEE;

// The pedal's firmware as far as the protocol shows it.
class SimulatedDevice {
 public:
  explicit SimulatedDevice(SimulatedDeviceState state = {});

  struct Answer {
    std::optional<HidReport> Reply;  // none when the device is unresponsive
    bool StateChanged = false;
  };
  Answer Execute(const HidReport& request);

  const SimulatedDeviceState& State() const { return state_; }
  void SetPressed(std::uint8_t pressed) { state_.Pressed = pressed; }

 private:
  bool ValidPedal(std::uint8_t pedalIndex) const;
  // A failing memory changes the byte whatever stores the setting.
  void ApplyChangedByte(int pedalIndex);

  SimulatedDeviceState state_;
};

}  // namespace tredlix
