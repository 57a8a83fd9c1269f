#pragma once

#include <array>
#include <cstdint>

#include "model/PedalSetting.h"

namespace tredlix {

inline constexpr int DeviceSlotCount = 128;  // slots 1..127; entry 0 is never used
inline constexpr int HighestDeviceSlot = DeviceSlotCount - 1;

// The values the whole program shares: the records of the selected device, the
// per-device tables, the selection and the flags with which the main window and
// the dialogs coordinate. The application owns one; every test builds its own.
// Device handles are kept by the device layer, indexed by the same slots.
struct ProcessState {
  std::array<PedalSetting, MaxPedals> Pedals{};

  std::array<std::uint8_t, DeviceSlotCount> VersionNumberMajor{};
  std::array<std::uint8_t, DeviceSlotCount> VersionNumberMinor{};
  std::array<std::uint8_t, DeviceSlotCount> VersionNumberRevision{};
  std::array<std::uint8_t, DeviceSlotCount> NumberOfPedals{};

  int NumberOfTredlixes = 0;
  int SelectedTredlix = 0;
  int SelectedPedalNo = 0;

  bool SettingEnabled = false;
  bool SettingByTextFile = false;
  std::array<bool, MaxPedals> AdvancedSettingExisting{};

  PedalSetting& SelectedPedal() { return Pedals.at(static_cast<std::size_t>(SelectedPedalNo)); }
  const PedalSetting& SelectedPedal() const { return Pedals.at(static_cast<std::size_t>(SelectedPedalNo)); }
  // Pedal count of the selected device slot.
  int SelectedNumberOfPedals() const { return NumberOfPedals.at(static_cast<std::size_t>(SelectedTredlix)); }
};

// 16-bit big-endian fields of the CommonData of SelectedPedalNo (index 0..11).
std::uint16_t IntoValue16(const ProcessState& state, int i);
void IntoTwoCommonData(ProcessState& state, std::uint16_t value16, int i);

}  // namespace tredlix
