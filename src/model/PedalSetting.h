/*
 * Defines the raw record of a pedal and the codes of its output modes. The mode tells how the
 * bytes in the data arrays are to be read.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tredlix {

inline constexpr std::size_t CommonDataSize = 13;
inline constexpr std::size_t AdditionalDataSize = 63;
inline constexpr int MaxPedals = 5;

// One pedal's stored output setting, byte for byte as the device keeps it.
struct PedalSetting {
  std::uint8_t OutputMode = 0;
  std::array<std::uint8_t, CommonDataSize> CommonData{};
  std::array<std::uint8_t, AdditionalDataSize> AdditionalData{};

  bool operator==(const PedalSetting&) const = default;
};

// These values are stored in records, so renumbering them would change the meaning of existing
// settings.
enum OutputModeCode : std::uint8_t {
  ModeKeyOutput = 0,
  ModeClick = 1,
  ModeDoubleClick = 2,
  ModeModifierClick = 3,
  ModeModifierDoubleClick = 4,
  ModeContinuousKeyOutput = 5,
  ModePointerMove = 6,
  ModeWheelRotation = 7,
  ModeContinuousClick = 8,
  ModeMultipleOutput = 9,
  ModeOutputAtChange = 10,
};

inline constexpr std::uint8_t HighestOutputMode = ModeOutputAtChange;

}  // namespace tredlix
