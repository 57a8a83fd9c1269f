/*
 * Converts a rate setting to and from the rate block that four output modes keep at different
 * places in a record. The public functions take the member's limits, position and formulas from
 * its row in LayoutOf. Encoding stores the indexes S and A beside the device values V, P and K
 * computed from them. Decoding takes S and A from their own fields and uses K only to tell whether
 * acceleration is on, so the rounding in V and P is not carried back. Decoding can also change the
 * record, because it replaces indexes that are out of range.
 */
#include "model/RateBlock.h"

#include <cmath>
#include <cstddef>

#include "model/RecordFields.h"
#include "model/RecordLayout.h"

namespace tredlix {

namespace {

// One member's row. LayoutOf fills it by position, so the order of the fields, above all of the
// two adjacent bools, must match its lists.
struct RateLayout {
  std::size_t Base;  // CommonData index of the block's first byte
  std::uint16_t MaximumSpeedIndex;
  bool SpeedInTenths;     // V = S * 10000 / (10000 - S) instead of V = S
  bool TenThousandScale;  // acceleration on the ten-thousand scale
  std::uint16_t DefaultAccelerationIndex;
};

constexpr std::uint16_t FallbackSpeedIndex = 10;
constexpr std::uint16_t FallbackAccelerationIndex = 500;
constexpr std::uint16_t MaximumAccelerationIndex = 10000;

RateLayout LayoutOf(RateMember member) {
  switch (member) {
    case RateMember::ContinuousKeyOutput:
      return {ContinuousKeyOutputRateByte, 5000, true, false, 100};
    case RateMember::PointerMove:
      return {PointerMoveRateByte, 10000, false, false, 500};
    case RateMember::WheelRotation:
      return {WheelRotationRateByte, 10000, false, true, 500};
    case RateMember::ContinuousClick:
      return {ContinuousClickRateByte, 5000, true, false, 100};
  }
  // Reached only by a value outside the four enumerators, which gets the pointer move row.
  return {PointerMoveRateByte, 10000, false, false, 500};
}

// floor(x + 0.5) in double, then cut to the field's width. Values the dialogs can produce
// always fit; anything else wraps instead of overflowing the conversion.
std::uint32_t RoundAndCut(double x, std::uint32_t modulus) {
  const double rounded = std::floor(x + 0.5);
  // A zero divisor in the callers gives infinity, which has no remainder and no integer value; the
  // result is then 0.
  if (!std::isfinite(rounded)) {
    return 0;
  }
  double cut = std::fmod(rounded, static_cast<double>(modulus));
  // fmod keeps the sign of its first argument: -1 with modulus 65536 stays -1 and becomes 65535
  // here.
  if (cut < 0) {
    cut += modulus;
  }
  return static_cast<std::uint32_t>(cut);
}

std::uint16_t Round16(double x) { return static_cast<std::uint16_t>(RoundAndCut(x, 0x10000)); }
std::uint8_t Round8(double x) { return static_cast<std::uint8_t>(RoundAndCut(x, 0x100)); }

}  // namespace

std::uint16_t MaximumSpeedIndex(RateMember member) { return LayoutOf(member).MaximumSpeedIndex; }

bool SpeedIndexInTenths(RateMember member) { return LayoutOf(member).SpeedInTenths; }

std::uint16_t DeviceSpeedValue(RateMember member, std::uint16_t speedIndex) {
  if (!SpeedIndexInTenths(member)) {
    return speedIndex;
  }
  const double s = speedIndex;
  // S = 1000 gives 1111.1, stored as 1111; the limit S = 5000 gives 10000. S = 10000 makes the
  // divisor zero and ends as 0.
  return Round16(s * 10000.0 / (10000.0 - s));
}

AccelerationValues AccelerationFor(RateMember member, bool accelerated, std::uint16_t accelerationIndex) {
  const bool tenThousand = LayoutOf(member).TenThousandScale;
  if (!accelerated) {
    return {static_cast<std::uint16_t>(tenThousand ? 10000 : 1000), 0};
  }
  const double a = accelerationIndex;
  if (tenThousand) {
    // A = 500 gives P = 20, A = 10000 gives P = 1, so K can stay 1 over the whole range.
    return {Round16(10000.0 / a), 1};
  }
  // Up to 1000 the period shrinks as A grows: 100 gives P = 10, 500 gives P = 2, 1000 gives P = 1.
  if (accelerationIndex <= 1000) {
    return {Round16(1000.0 / a), 1};
  }
  // The period cannot go below 1, so the step grows instead: 1500 gives K = 2, 10000 gives K = 10.
  // K is at least 1 here for A up to 10000, as 0 would mean no acceleration.
  return {1, Round8(a / 1000.0)};
}

RateSetting DefaultRateSetting(RateMember member) {
  return {FallbackSpeedIndex, true, LayoutOf(member).DefaultAccelerationIndex, RepeatCount{}};
}

StoredRateBlock ReadRateBlock(const PedalSetting& setting, RateMember member) {
  const std::size_t base = LayoutOf(member).Base;
  return {ReadValue16(setting, base + RateSpeedValueOffset), ReadValue16(setting, base + RatePeriodOffset),
          setting.CommonData.at(base + RateStepOffset),      ReadValue16(setting, base + RateRepeatOffset),
          ReadValue16(setting, base + RateSpeedIndexOffset), ReadValue16(setting, base + RateAccelerationIndexOffset)};
}

RateSetting DecodeRateBlock(PedalSetting& setting, RateMember member) {
  const RateLayout layout = LayoutOf(member);
  const StoredRateBlock stored = ReadRateBlock(setting, member);
  RateSetting rate;

  rate.SpeedIndex = stored.SpeedIndex;
  if (rate.SpeedIndex == 0 || rate.SpeedIndex > layout.MaximumSpeedIndex) {
    rate.SpeedIndex = FallbackSpeedIndex;
    // The record is repaired along with the result. Only the index field changes; V stays as
    // stored until the block is encoded again.
    WriteValue16(setting, layout.Base + RateSpeedIndexOffset, rate.SpeedIndex);
  }

  rate.AccelerationIndex = stored.AccelerationIndex;
  if (rate.AccelerationIndex == 0 || rate.AccelerationIndex > MaximumAccelerationIndex) {
    // The repair uses 500 for every member, also for those whose DefaultRateSetting offers 100.
    rate.AccelerationIndex = FallbackAccelerationIndex;
    WriteValue16(setting, layout.Base + RateAccelerationIndexOffset, rate.AccelerationIndex);
  }

  rate.Accelerated = stored.Step != 0;
  rate.Repeat = DecodeRepeatCount(stored.RepeatCount);
  return rate;
}

// Overwrites all eleven bytes of the block but neither the output mode nor the bytes before the
// block. The indexes are stored without a range check.
void EncodeRateBlock(PedalSetting& setting, RateMember member, const RateSetting& rate) {
  const RateLayout layout = LayoutOf(member);
  const AccelerationValues acceleration = AccelerationFor(member, rate.Accelerated, rate.AccelerationIndex);

  WriteValue16(setting, layout.Base + RateSpeedValueOffset, DeviceSpeedValue(member, rate.SpeedIndex));
  WriteValue16(setting, layout.Base + RatePeriodOffset, acceleration.Period);
  setting.CommonData.at(layout.Base + RateStepOffset) = acceleration.Step;
  WriteValue16(setting, layout.Base + RateRepeatOffset, EncodeRepeatCount(rate.Repeat));
  WriteValue16(setting, layout.Base + RateSpeedIndexOffset, rate.SpeedIndex);
  // The device ignores A without acceleration; the field then holds 1.
  WriteValue16(setting, layout.Base + RateAccelerationIndexOffset, rate.Accelerated ? rate.AccelerationIndex : 1);
}

}  // namespace tredlix
