#pragma once

#include <cstdint>

#include "model/PedalSetting.h"
#include "model/RepeatCount.h"

namespace tredlix {

// The four modes that share the eleven-byte rate block.
enum class RateMember : std::uint8_t {
  ContinuousKeyOutput = ModeContinuousKeyOutput,
  PointerMove = ModePointerMove,
  WheelRotation = ModeWheelRotation,
  ContinuousClick = ModeContinuousClick,
};

// The user's choice as the dialogs show it; the device values V, P and K follow from it.
struct RateSetting {
  std::uint16_t SpeedIndex = 10;  // S
  bool Accelerated = true;
  std::uint16_t AccelerationIndex = 500;  // A, 1..10000
  RepeatCount Repeat;                     // R

  bool operator==(const RateSetting&) const = default;
};

struct AccelerationValues {
  std::uint16_t Period = 0;  // P
  std::uint8_t Step = 0;     // K, 0 = not accelerated

  bool operator==(const AccelerationValues&) const = default;
};

// The six fields as the record holds them, without any correction.
struct StoredRateBlock {
  std::uint16_t SpeedValue = 0;         // V
  std::uint16_t Period = 0;             // P
  std::uint8_t Step = 0;                // K
  std::uint16_t RepeatCount = 0;        // R
  std::uint16_t SpeedIndex = 0;         // S
  std::uint16_t AccelerationIndex = 0;  // A
};

StoredRateBlock ReadRateBlock(const PedalSetting& setting, RateMember member);

// Highest speed index the member accepts (5000 or 10000).
std::uint16_t MaximumSpeedIndex(RateMember member);
// Whether S counts tenths of an output per second (continuous key output and click).
bool SpeedIndexInTenths(RateMember member);
// V for a speed index S.
std::uint16_t DeviceSpeedValue(RateMember member, std::uint16_t speedIndex);
// P and K for the acceleration index A, or for no acceleration.
AccelerationValues AccelerationFor(RateMember member, bool accelerated, std::uint16_t accelerationIndex);

// The value a rate tab offers when the record holds another mode.
RateSetting DefaultRateSetting(RateMember member);
RateSetting DecodeRateBlock(PedalSetting& setting, RateMember member);
void EncodeRateBlock(PedalSetting& setting, RateMember member, const RateSetting& rate);

}  // namespace tredlix
