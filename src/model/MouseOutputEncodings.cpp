/*
 * Converts the mouse outputs of a PedalSetting between record bytes and the typed values that are
 * edited. Decoding takes the record by reference because it also repairs it: most bytes outside
 * their valid set are replaced in CommonData as well as in the result, so the two agree
 * afterwards. Encoding writes the value's bytes and sets OutputMode, which the two click decoders
 * read back to tell a double click from a plain one. Pointer, wheel and continuous click settings
 * add a rate block, handled by the shared rate functions under their own RateMember.
 */
#include "model/MouseOutputEncodings.h"

#include <array>

namespace tredlix {

namespace {

// A stored length of 0 is outside 1..255; the range minimum lets the dialog open.
constexpr std::uint8_t ShortestLength = 1;

// Matches whole codes, so a combination with any additional bit set is refused and ends up as the
// left button in DecodeClickSetting.
bool IsButtonCombination(std::uint8_t code) {
  return code == (ButtonLeft | ButtonRight) || code == (ButtonLeft | ButtonMiddle) ||
         code == (ButtonRight | ButtonMiddle) || code == (ButtonLeft | ButtonRight | ButtonMiddle);
}

// Replaces anything but one button by the left button, in the record too.
std::uint8_t DecodeSingleButton(std::uint8_t& stored) {
  if (!IsSingleButton(stored)) {
    stored = ButtonLeft;
  }
  return stored;
}

// Works on a reference into the record, so a stored 0 becomes 1 there too, while 200 stays 200.
std::uint8_t DecodeLength(std::uint8_t& stored) {
  if (stored == 0) {
    stored = ShortestLength;
  }
  return stored;
}

// The block's start is passed in because plain and modifier double clicks keep the same three-byte
// layout at different places in CommonData.
DoubleClickTiming DecodeTiming(PedalSetting& setting, std::size_t first) {
  auto& data = setting.CommonData;
  DoubleClickTiming timing;
  timing.LengthOfClick = DecodeLength(data[first + ClickLengthOffset]);
  // Any other byte counts as false and is left in the record, unlike the two lengths, which are
  // repaired.
  timing.UntilRelease = data[first + SecondClickOffset] == SecondClickUntilRelease;
  timing.LengthOfInterval = DecodeLength(data[first + ClickIntervalOffset]);
  return timing;
}

// Lengths are stored as given; a 0 written here would come back as 1 from DecodeTiming.
void EncodeTiming(PedalSetting& setting, std::size_t first, const DoubleClickTiming& timing) {
  auto& data = setting.CommonData;
  data[first + ClickLengthOffset] = timing.LengthOfClick;
  data[first + SecondClickOffset] = timing.UntilRelease ? SecondClickUntilRelease : 0;
  data[first + ClickIntervalOffset] = timing.LengthOfInterval;
}

struct DirectionBytes {
  PointerDirection Direction;
  std::uint8_t Horizontal;
  std::uint8_t Vertical;
};

// Right must stay first, as DecodePointerMoveSetting writes entry 0 to the record as its fallback.
// Each direction and each byte pair occurs once, so lookups work both ways; no movement on both
// axes has no entry.
constexpr std::array<DirectionBytes, 8> DirectionTable{{
    {PointerDirection::Right, StepForward, StepNone},
    {PointerDirection::Left, StepBackward, StepNone},
    {PointerDirection::Down, StepNone, StepForward},
    {PointerDirection::Up, StepNone, StepBackward},
    {PointerDirection::LowerRight, StepForward, StepForward},
    {PointerDirection::UpperRight, StepForward, StepBackward},
    {PointerDirection::UpperLeft, StepBackward, StepBackward},
    {PointerDirection::LowerLeft, StepBackward, StepForward},
}};

}  // namespace

ClickSetting DecodeClickSetting(PedalSetting& setting) {
  std::uint8_t& button = setting.CommonData[ClickButtonByte];
  ClickSetting value;
  // The mode is tested before the button, so a combination stored under double click is not
  // recognised and turns into the left button.
  if (setting.OutputMode == ModeDoubleClick) {
    value.Button = DecodeSingleButton(button);
    value.DoubleClick = true;
    value.Timing = DecodeTiming(setting, DoubleClickTimingByte);
    return value;
  }
  if (IsButtonCombination(button)) {
    value.SimultaneousMultipleButtonClicks = true;
    value.SimultaneousButtons = button;
    // Gives the single-button field a valid choice; EncodeClickSetting ignores it while the
    // simultaneous flag is set.
    value.Button = ButtonLeft;
  } else {
    value.Button = DecodeSingleButton(button);
  }
  return value;
}

ClickSetting DefaultClickSetting() { return ClickSetting{}; }

void EncodeClickSetting(PedalSetting& setting, const ClickSetting& value) {
  std::uint8_t& button = setting.CommonData[ClickButtonByte];
  // The simultaneous flag wins over DoubleClick, since a combination can only be stored in the
  // plain click mode.
  if (value.SimultaneousMultipleButtonClicks) {
    setting.OutputMode = ModeClick;
    button = value.SimultaneousButtons;
  } else if (!value.DoubleClick) {
    // The timing bytes keep their old contents here; decoding reads them only in double click
    // mode.
    setting.OutputMode = ModeClick;
    button = value.Button;
  } else {
    setting.OutputMode = ModeDoubleClick;
    button = value.Button;
    EncodeTiming(setting, DoubleClickTimingByte, value.Timing);
  }
}

ModifierPlusClickSetting DecodeModifierPlusClickSetting(PedalSetting& setting) {
  auto& data = setting.CommonData;
  ModifierPlusClickSetting value;
  // Only an empty modifier byte is replaced, by left Ctrl; any other value passes through
  // unchecked.
  if (data[ModifierClickModifierByte] == 0) {
    data[ModifierClickModifierByte] = ModifierLeftCtrl;
  }
  value.Modifiers = data[ModifierClickModifierByte];
  value.Button = DecodeSingleButton(data[ModifierClickButtonByte]);
  // In any other mode the timing keeps the defaults of the value type, whatever the record holds.
  if (setting.OutputMode == ModeModifierDoubleClick) {
    value.DoubleClick = true;
    value.Timing = DecodeTiming(setting, ModifierDoubleClickTimingByte);
  }
  return value;
}

ModifierPlusClickSetting DefaultModifierPlusClickSetting() { return ModifierPlusClickSetting{}; }

void EncodeModifierPlusClickSetting(PedalSetting& setting, const ModifierPlusClickSetting& value) {
  auto& data = setting.CommonData;
  data[ModifierClickModifierByte] = value.Modifiers;
  data[ModifierClickButtonByte] = value.Button;
  if (value.DoubleClick) {
    setting.OutputMode = ModeModifierDoubleClick;
    EncodeTiming(setting, ModifierDoubleClickTimingByte, value.Timing);
  } else {
    setting.OutputMode = ModeModifierClick;
  }
}

// Both bytes have to match the same entry: forward with none gives Right, forward with backward
// gives UpperRight, and none with none gives nothing.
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
  const std::optional<PointerDirection> direction =
      PointerDirectionOf(data[PointerHorizontalByte], data[PointerVerticalByte]);
  if (direction) {
    value.Direction = *direction;
  } else {
    // One bad byte discards the pair. Both are rewritten, so a valid vertical step beside an
    // unknown horizontal one is lost and the record reads as Right.
    value.Direction = PointerDirection::Right;
    data[PointerHorizontalByte] = DirectionTable[0].Horizontal;
    data[PointerVerticalByte] = DirectionTable[0].Vertical;
  }
  value.Rate = DecodeRateBlock(setting, RateMember::PointerMove);
  return value;
}

PointerMoveSetting DefaultPointerMoveSetting() {
  return {PointerDirection::Right, DefaultRateSetting(RateMember::PointerMove)};
}

void EncodePointerMoveSetting(PedalSetting& setting, const PointerMoveSetting& value) {
  setting.OutputMode = ModePointerMove;
  // Runs through the whole table without stopping, which still writes one pair at most because no
  // direction is repeated.
  for (const auto& entry : DirectionTable) {
    if (entry.Direction == value.Direction) {
      setting.CommonData[PointerHorizontalByte] = entry.Horizontal;
      setting.CommonData[PointerVerticalByte] = entry.Vertical;
    }
  }
  EncodeRateBlock(setting, RateMember::PointerMove, value.Rate);
}

WheelRotationSetting DecodeWheelRotationSetting(PedalSetting& setting) {
  // An unknown direction byte reads as forward but stays in the record until the next write.
  WheelRotationSetting value;
  value.Direction =
      setting.CommonData[WheelDirectionByte] == StepBackward ? WheelDirection::Backward : WheelDirection::Forward;
  value.Rate = DecodeRateBlock(setting, RateMember::WheelRotation);
  return value;
}

WheelRotationSetting DefaultWheelRotationSetting() {
  return {WheelDirection::Forward, DefaultRateSetting(RateMember::WheelRotation)};
}

void EncodeWheelRotationSetting(PedalSetting& setting, const WheelRotationSetting& value) {
  setting.OutputMode = ModeWheelRotation;
  // Everything except Backward is stored as forward, so this is the write that replaces an unknown
  // byte left by decoding.
  setting.CommonData[WheelDirectionByte] = value.Direction == WheelDirection::Backward ? StepBackward : StepForward;
  EncodeRateBlock(setting, RateMember::WheelRotation, value.Rate);
}

ContinuousClickSetting DecodeContinuousClickSetting(PedalSetting& setting) {
  ContinuousClickSetting value;
  // The button shares its byte with the plain click setting, but combinations are not accepted
  // here: left plus right becomes left, in the record too.
  value.Button = DecodeSingleButton(setting.CommonData[ClickButtonByte]);
  value.Rate = DecodeRateBlock(setting, RateMember::ContinuousClick);
  return value;
}

ContinuousClickSetting DefaultContinuousClickSetting() {
  return {ButtonLeft, DefaultRateSetting(RateMember::ContinuousClick)};
}

void EncodeContinuousClickSetting(PedalSetting& setting, const ContinuousClickSetting& value) {
  setting.OutputMode = ModeContinuousClick;
  setting.CommonData[ClickButtonByte] = value.Button;
  EncodeRateBlock(setting, RateMember::ContinuousClick, value.Rate);
}

}  // namespace tredlix
