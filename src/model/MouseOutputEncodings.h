#pragma once

#include <cstdint>
#include <optional>

#include "model/PedalSetting.h"
#include "model/RateBlock.h"
#include "model/RecordLayout.h"

namespace tredlix {

struct DoubleClickTiming {
  std::uint8_t LengthOfClick = 15;     // ms
  bool UntilRelease = false;           // second click held until the pedal is released
  std::uint8_t LengthOfInterval = 15;  // ms

  bool operator==(const DoubleClickTiming&) const = default;
};

// Modes 1 and 2.
struct ClickSetting {
  bool SimultaneousMultipleButtonClicks = false;
  std::uint8_t SimultaneousButtons = 0;
  std::uint8_t Button = ButtonLeft;
  bool DoubleClick = false;
  DoubleClickTiming Timing;

  bool operator==(const ClickSetting&) const = default;
};

// Modes 3 and 4.
struct ModifierPlusClickSetting {
  std::uint8_t Modifiers = 0;
  std::uint8_t Button = ButtonLeft;
  bool DoubleClick = false;
  DoubleClickTiming Timing;

  bool operator==(const ModifierPlusClickSetting&) const = default;
};

enum class PointerDirection : std::uint8_t { Right, Left, Down, Up, LowerRight, UpperRight, UpperLeft, LowerLeft };

// The direction of a stored pair of horizontal and vertical steps; none for an invalid pair.
std::optional<PointerDirection> PointerDirectionOf(std::uint8_t horizontal, std::uint8_t vertical);

// Mode 6.
struct PointerMoveSetting {
  PointerDirection Direction = PointerDirection::Right;
  RateSetting Rate;

  bool operator==(const PointerMoveSetting&) const = default;
};

enum class WheelDirection : std::uint8_t { Forward, Backward };

// Mode 7.
struct WheelRotationSetting {
  WheelDirection Direction = WheelDirection::Forward;
  RateSetting Rate;

  bool operator==(const WheelRotationSetting&) const = default;
};

// Mode 8.
struct ContinuousClickSetting {
  std::uint8_t Button = ButtonLeft;
  RateSetting Rate;

  bool operator==(const ContinuousClickSetting&) const = default;
};

// Decoders read a record of their own modes: mode 2 decodes as a double click and any
// other as a click; mode 4 as a modifier double click and any other as mode 3.
ClickSetting DecodeClickSetting(PedalSetting& setting);
ClickSetting DefaultClickSetting();
void EncodeClickSetting(PedalSetting& setting, const ClickSetting& value);

ModifierPlusClickSetting DecodeModifierPlusClickSetting(PedalSetting& setting);
ModifierPlusClickSetting DefaultModifierPlusClickSetting();
void EncodeModifierPlusClickSetting(PedalSetting& setting, const ModifierPlusClickSetting& value);

PointerMoveSetting DecodePointerMoveSetting(PedalSetting& setting);
PointerMoveSetting DefaultPointerMoveSetting();
void EncodePointerMoveSetting(PedalSetting& setting, const PointerMoveSetting& value);

WheelRotationSetting DecodeWheelRotationSetting(PedalSetting& setting);
WheelRotationSetting DefaultWheelRotationSetting();
void EncodeWheelRotationSetting(PedalSetting& setting, const WheelRotationSetting& value);

ContinuousClickSetting DecodeContinuousClickSetting(PedalSetting& setting);
ContinuousClickSetting DefaultContinuousClickSetting();
void EncodeContinuousClickSetting(PedalSetting& setting, const ContinuousClickSetting& value);

}  // namespace tredlix
