#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "device/DeviceProtocol.h"
#include "model/PedalSetting.h"

namespace tredlix {

// A pedal record as the device holds it after leaving the factory.
PedalSetting FactoryPedalSetting(int pedalIndex);

struct SimulatedDeviceState {
  std::uint8_t VersionMajor = 2;
  std::uint8_t VersionMinor = 3;
  std::uint8_t VersionRevision = 2;
  std::uint8_t Pedals = 3;
  std::uint8_t Pressed = 0;     // pedal-state bits the device reports
  bool Unresponsive = false;    // answers nothing at all
  std::array<PedalSetting, MaxPedals> Settings{
      FactoryPedalSetting(0), FactoryPedalSetting(1), FactoryPedalSetting(2),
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

  SimulatedDeviceState state_;
};

}  // namespace tredlix
