#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "model/PedalSetting.h"

// Where each output mode keeps its values in a record, and the codes it stores there.
// Byte positions are CommonData indices unless they say otherwise.
namespace tredlix {

// A modifier byte and the key usage that goes with it.
struct KeyPosition {
  std::size_t ModifierByte;
  std::size_t KeyByte;
};

inline constexpr KeyPosition LeadingKey{0, 1};    // modes 0 and 5
inline constexpr KeyPosition PushingKey{1, 2};    // mode 10, output when the pedal goes down
inline constexpr KeyPosition ReleasingKey{3, 4};  // mode 10, output when it comes up

// Modifier bits: the left-hand Ctrl, Shift, Alt and Windows key in bits 0 to 3, the right-hand ones above.
inline constexpr std::uint8_t ModifierLeftCtrl = 0x01;
inline constexpr std::uint8_t ModifierLeftShift = 0x02;
inline constexpr std::uint8_t RightHandModifiers = 0xF0;

// Key usages the codecs and editors name.
inline constexpr std::uint8_t NoKey = 0;
inline constexpr std::uint8_t UsageA = 4;
inline constexpr std::uint8_t UsageB = 5;
inline constexpr std::uint8_t UsageC = 6;
inline constexpr std::uint8_t UsageZ = 29;
inline constexpr std::uint8_t UsageDigit1 = 30;
inline constexpr std::uint8_t UsageDigit2 = 31;
inline constexpr std::uint8_t UsageDigit0 = 39;
inline constexpr std::uint8_t UsageEnter = 40;
inline constexpr std::uint8_t UsageHankakuZenkaku = 53;
inline constexpr std::uint8_t UsageRightArrow = 79;
inline constexpr std::uint8_t UsageLeftArrow = 80;

// Mouse buttons, one bit each; mode 1 may store several to click them together.
inline constexpr std::uint8_t ButtonLeft = 1;
inline constexpr std::uint8_t ButtonRight = 2;
inline constexpr std::uint8_t ButtonMiddle = 4;

constexpr bool IsSingleButton(std::uint8_t code) {
  return code == ButtonLeft || code == ButtonRight || code == ButtonMiddle;
}

inline constexpr std::size_t ClickButtonByte = 0;            // modes 1, 2 and 8
inline constexpr std::size_t ModifierClickModifierByte = 0;  // modes 3 and 4
inline constexpr std::size_t ModifierClickButtonByte = 1;

// The double click's three bytes: the first click's length, whether the second click lasts
// until the pedal is released, the interval.
inline constexpr std::size_t DoubleClickTimingByte = 1;          // mode 2
inline constexpr std::size_t ModifierDoubleClickTimingByte = 3;  // mode 4
inline constexpr std::size_t ClickLengthOffset = 0;
inline constexpr std::size_t SecondClickOffset = 1;
inline constexpr std::size_t ClickIntervalOffset = 2;
inline constexpr std::size_t DoubleClickTimingSize = 3;
inline constexpr std::uint8_t SecondClickUntilRelease = 1;

// Pointer steps (mode 6) and the wheel's direction (mode 7): one step either way, or none.
inline constexpr std::size_t PointerHorizontalByte = 0;
inline constexpr std::size_t PointerVerticalByte = 1;
inline constexpr std::size_t WheelDirectionByte = 0;
inline constexpr std::uint8_t StepNone = 0x00;
inline constexpr std::uint8_t StepForward = 0x01;   // right, down, the wheel forward
inline constexpr std::uint8_t StepBackward = 0xFF;  // left, up, the wheel backward

// The rate block of modes 5 to 8 follows the bytes the mode keeps before it.
inline constexpr std::size_t RateBlockSize = 11;
inline constexpr std::size_t ContinuousKeyOutputRateByte = LeadingKey.KeyByte + 1;
inline constexpr std::size_t PointerMoveRateByte = PointerVerticalByte + 1;
inline constexpr std::size_t WheelRotationRateByte = WheelDirectionByte + 1;
inline constexpr std::size_t ContinuousClickRateByte = ClickButtonByte + 1;
// Inside the block; the 16-bit fields are big-endian.
inline constexpr std::size_t RateSpeedValueOffset = 0;
inline constexpr std::size_t RatePeriodOffset = 2;
inline constexpr std::size_t RateStepOffset = 4;
inline constexpr std::size_t RateRepeatOffset = 5;
inline constexpr std::size_t RateSpeedIndexOffset = 7;
inline constexpr std::size_t RateAccelerationIndexOffset = 9;

// A stored repeat count of 0 repeats until the pedal is released.
inline constexpr std::uint16_t RepeatUntilRelease = 0;

// Mode 10: which of the pedal's changes give an output.
inline constexpr std::size_t ChangeBitsByte = 0;
inline constexpr std::uint8_t ChangePushingBit = 1;
inline constexpr std::uint8_t ChangeReleasingBit = 2;

// Mode 9. The on time and the interval are 12 bits each: their low bytes first, then one
// byte with the on time's high nibble above the interval's.
inline constexpr std::size_t OnTimeLowByte = 0;
inline constexpr std::size_t IntervalTimeLowByte = 1;
inline constexpr std::size_t TimesHighByte = 2;
inline constexpr std::size_t OutputCountByte = 3;
inline constexpr std::uint8_t OutputCountMask = 0x7F;
inline constexpr std::uint8_t SeriesRepeatBit = 0x80;  // the repeat counts the whole series, not each output
inline constexpr std::size_t MultipleRepeatByte = 4;   // 16 bits
// Each output: a modifier byte, then up to six key or click codes ended by 0. Output 1 fills
// the end of CommonData, the others AdditionalData in turn.
inline constexpr std::size_t KeyEntrySize = 7;
inline constexpr std::size_t EntryModifierByte = 0;
inline constexpr std::size_t EntryFirstKeyByte = 1;
inline constexpr std::size_t FirstEntryByte = CommonDataSize - KeyEntrySize;
inline constexpr std::size_t MaxNumberOfOutput = 1 + AdditionalDataSize / KeyEntrySize;

constexpr std::uint16_t MultipleOutputOnTime(const PedalSetting& setting) {
  const auto& data = setting.CommonData;
  return static_cast<std::uint16_t>((data[TimesHighByte] >> 4) * 256 + data[OnTimeLowByte]);
}

constexpr std::uint16_t MultipleOutputIntervalTime(const PedalSetting& setting) {
  const auto& data = setting.CommonData;
  return static_cast<std::uint16_t>((data[TimesHighByte] & 0x0F) * 256 + data[IntervalTimeLowByte]);
}

// Bits above the twelfth are dropped.
constexpr void WriteMultipleOutputTimes(PedalSetting& setting, std::uint16_t onTime, std::uint16_t intervalTime) {
  auto& data = setting.CommonData;
  data[OnTimeLowByte] = static_cast<std::uint8_t>(onTime & 0xFF);
  data[IntervalTimeLowByte] = static_cast<std::uint8_t>(intervalTime & 0xFF);
  data[TimesHighByte] = static_cast<std::uint8_t>((((onTime >> 8) & 0x0F) << 4) | ((intervalTime >> 8) & 0x0F));
}

// The stored bytes of output o (0-based), const or not as the record is.
template <typename Setting>
requires std::same_as<std::remove_const_t<Setting>, PedalSetting>
constexpr auto MultipleOutputEntry(Setting& setting, std::size_t o) {
  auto* first =
      o == 0 ? setting.CommonData.data() + FirstEntryByte : setting.AdditionalData.data() + KeyEntrySize * (o - 1);
  return std::span<std::remove_pointer_t<decltype(first)>, KeyEntrySize>(first, KeyEntrySize);
}

}  // namespace tredlix
