#include "model/MouseOutputEncodings.h"

#include <array>

namespace tredlix {

namespace {

constexpr std::uint8_t SecondClickUntilRelease = 1;
constexpr std::uint8_t LeftCtrl = 1;
// A stored length of 0 is outside 1..255; the range minimum lets the dialog open.
constexpr std::uint8_t ShortestLength = 1;

constexpr std::uint8_t Forward = 0x01;
constexpr std::uint8_t Backward = 0xFF;

bool IsSingleButton(std::uint8_t code) { return code == ButtonLeft || code == ButtonRight || code == ButtonMiddle; }

bool IsButtonCombination(std::uint8_t code) { return code == 3 || code == 5 || code == 6 || code == 7; }

// Replaces anything but one button by the left button, in the record too.
std::uint8_t DecodeSingleButton(std::uint8_t& stored) {
  if (!IsSingleButton(stored)) {
    stored = ButtonLeft;
  }
  return stored;
}

std::uint8_t DecodeLength(std::uint8_t& stored) {
  if (stored == 0) {
    stored = ShortestLength;
  }
  return stored;
}

// The timing's three bytes start at `first`: mode 2 at 1, mode 4 at 3.
DoubleClickTiming DecodeTiming(PedalSetting& setting, std::size_t first) {
  auto& data = setting.CommonData;
  DoubleClickTiming timing;
  timing.LengthOfClick = DecodeLength(data[first]);
  timing.UntilRelease = data[first + 1] == SecondClickUntilRelease;
  timing.LengthOfInterval = DecodeLength(data[first + 2]);
  return timing;
}

void EncodeTiming(PedalSetting& setting, std::size_t first, const DoubleClickTiming& timing) {
  auto& data = setting.CommonData;
  data[first] = timing.LengthOfClick;
  data[first + 1] = timing.UntilRelease ? SecondClickUntilRelease : 0;
  data[first + 2] = timing.LengthOfInterval;
}

struct DirectionBytes {
  PointerDirection Direction;
  std::uint8_t Horizontal;
  std::uint8_t Vertical;
};

constexpr std::array<DirectionBytes, 8> DirectionTable{{
    {PointerDirection::Right, 0x01, 0x00},
    {PointerDirection::Left, 0xFF, 0x00},
    {PointerDirection::Down, 0x00, 0x01},
    {PointerDirection::Up, 0x00, 0xFF},
    {PointerDirection::LowerRight, 0x01, 0x01},
    {PointerDirection::UpperRight, 0x01, 0xFF},
    {PointerDirection::UpperLeft, 0xFF, 0xFF},
    {PointerDirection::LowerLeft, 0xFF, 0x01},
}};

}  // namespace

ClickSetting DecodeClickSetting(PedalSetting& setting) {
  auto& data = setting.CommonData;
  ClickSetting value;
  if (setting.OutputMode == ModeDoubleClick) {
    value.Button = DecodeSingleButton(data[0]);
    value.DoubleClick = true;
    value.Timing = DecodeTiming(setting, 1);
    return value;
  }
  if (IsButtonCombination(data[0])) {
    value.SimultaneousMultipleButtonClicks = true;
    value.SimultaneousButtons = data[0];
    value.Button = ButtonLeft;
  } else {
    value.Button = DecodeSingleButton(data[0]);
  }
  return value;
}

ClickSetting DefaultClickSetting() { return ClickSetting{}; }

void EncodeClickSetting(PedalSetting& setting, const ClickSetting& value) {
  auto& data = setting.CommonData;
  if (value.SimultaneousMultipleButtonClicks) {
    setting.OutputMode = ModeClick;
    data[0] = value.SimultaneousButtons;
  } else if (!value.DoubleClick) {
    setting.OutputMode = ModeClick;
    data[0] = value.Button;
  } else {
    setting.OutputMode = ModeDoubleClick;
    data[0] = value.Button;
    EncodeTiming(setting, 1, value.Timing);
  }
}

ModifierPlusClickSetting DecodeModifierPlusClickSetting(PedalSetting& setting) {
  auto& data = setting.CommonData;
  ModifierPlusClickSetting value;
  if (data[0] == 0) {
    data[0] = LeftCtrl;
  }
  value.Modifiers = data[0];
  value.Button = DecodeSingleButton(data[1]);
  if (setting.OutputMode == ModeModifierDoubleClick) {
    value.DoubleClick = true;
    value.Timing = DecodeTiming(setting, 3);
  }
  return value;
}

ModifierPlusClickSetting DefaultModifierPlusClickSetting() { return ModifierPlusClickSetting{}; }

void EncodeModifierPlusClickSetting(PedalSetting& setting, const ModifierPlusClickSetting& value) {
  auto& data = setting.CommonData;
  data[0] = value.Modifiers;
  data[1] = value.Button;
  if (value.DoubleClick) {
    setting.OutputMode = ModeModifierDoubleClick;
    EncodeTiming(setting, 3, value.Timing);
  } else {
    setting.OutputMode = ModeModifierClick;
  }
}

std::optional<PointerDirection> PointerDirectionOf(std::uint8_t horizontal, std::uint8_t vertical) {
  for (const auto& entry : DirectionTable) {
    if (entry.Horizontal == horizontal && entry.Vertical == vertical) {
      return entry.Direction;
    }
  }
  return std::nullopt;
}

PointerMoveSetting DecodePointerMoveSetting(PedalSetting& setting) {
  auto& data = setting.CommonData;
  PointerMoveSetting value;
  const std::optional<PointerDirection> direction = PointerDirectionOf(data[0], data[1]);
  if (direction) {
    value.Direction = *direction;
  } else {
    value.Direction = PointerDirection::Right;
    data[0] = DirectionTable[0].Horizontal;
    data[1] = DirectionTable[0].Vertical;
  }
  value.Rate = DecodeRateBlock(setting, RateMember::PointerMove);
  return value;
}

PointerMoveSetting DefaultPointerMoveSetting() {
  return {PointerDirection::Right, DefaultRateSetting(RateMember::PointerMove)};
}

void EncodePointerMoveSetting(PedalSetting& setting, const PointerMoveSetting& value) {
  setting.OutputMode = ModePointerMove;
  for (const auto& entry : DirectionTable) {
    if (entry.Direction == value.Direction) {
      setting.CommonData[0] = entry.Horizontal;
      setting.CommonData[1] = entry.Vertical;
    }
  }
  EncodeRateBlock(setting, RateMember::PointerMove, value.Rate);
}

WheelRotationSetting DecodeWheelRotationSetting(PedalSetting& setting) {
  // An unknown direction byte reads as forward but stays in the record until the next write.
  WheelRotationSetting value;
  value.Direction = setting.CommonData[0] == Backward ? WheelDirection::Backward : WheelDirection::Forward;
  value.Rate = DecodeRateBlock(setting, RateMember::WheelRotation);
  return value;
}

WheelRotationSetting DefaultWheelRotationSetting() {
  return {WheelDirection::Forward, DefaultRateSetting(RateMember::WheelRotation)};
}

void EncodeWheelRotationSetting(PedalSetting& setting, const WheelRotationSetting& value) {
  setting.OutputMode = ModeWheelRotation;
  setting.CommonData[0] = value.Direction == WheelDirection::Backward ? Backward : Forward;
  EncodeRateBlock(setting, RateMember::WheelRotation, value.Rate);
}

ContinuousClickSetting DecodeContinuousClickSetting(PedalSetting& setting) {
  ContinuousClickSetting value;
  value.Button = DecodeSingleButton(setting.CommonData[0]);
  value.Rate = DecodeRateBlock(setting, RateMember::ContinuousClick);
  return value;
}

ContinuousClickSetting DefaultContinuousClickSetting() {
  return {ButtonLeft, DefaultRateSetting(RateMember::ContinuousClick)};
}

void EncodeContinuousClickSetting(PedalSetting& setting, const ContinuousClickSetting& value) {
  setting.OutputMode = ModeContinuousClick;
  setting.CommonData[0] = value.Button;
  EncodeRateBlock(setting, RateMember::ContinuousClick, value.Rate);
}

}  // namespace tredlix
