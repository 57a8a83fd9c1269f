/*
 * Translates a mode 9 record into an editable value and back. Decoding also repairs the record: a
 * zero hold time, an output count out of range and invalid key codes are replaced in the stored
 * bytes as well as in the result. Encoding sets the mode and rewrites the times, count, repeat and
 * all entries from the value.
 */
#include "model/MultipleOutputEncoding.h"

#include <algorithm>

#include "model/KeyUsageTable.h"
#include "model/RecordFields.h"

namespace tredlix {

namespace {

constexpr std::uint16_t FallbackOnTime = 10;
constexpr int FallbackNumberOfOutput = 2;

// Takes the modifier and the key list up to the first 0 after the first key, repairing
// invalid key codes in the record. Returns the number of keys taken.
int DecodeEntry(std::span<std::uint8_t, KeyEntrySize> source, KeyEntry& entry) {
  // The byte at EntryFirstKeyByte is taken even when it is 0, so the result is at least 1. Bytes
  // behind the terminating 0 are neither copied nor repaired.
  int keys = 0;
  for (std::size_t p = 0; p < KeyEntrySize; ++p) {
    if (p >= EntryFirstKeyByte && source[p] > LastClickCode) {
      source[p] = UsageA;
    }
    if (p > EntryFirstKeyByte && source[p] == NoKey) {
      break;
    }
    entry[p] = source[p];
    if (p >= EntryFirstKeyByte) {
      ++keys;
    }
  }
  return keys;
}

}  // namespace

MultipleSimultaneousOutputSetting DecodeMultipleSimultaneousOutputSetting(PedalSetting& setting) {
  auto& data = setting.CommonData;
  MultipleSimultaneousOutputSetting value;

  value.OnTime = MultipleOutputOnTime(setting);
  // A zero time has no upper bits set, so writing the low byte alone makes the stored time 10.
  if (value.OnTime == 0) {
    data[OnTimeLowByte] = FallbackOnTime;
    value.OnTime = FallbackOnTime;
  }
  value.IntervalTime = MultipleOutputIntervalTime(setting);

  std::uint8_t& count = data[OutputCountByte];
  value.NumberOfOutput = count & OutputCountMask;
  if (value.NumberOfOutput == 0 || value.NumberOfOutput > static_cast<int>(MaxNumberOfOutput)) {
    value.NumberOfOutput = FallbackNumberOfOutput;
    // Only the count is replaced; the unit bit in the same byte survives. A stored count of 0 or
    // 12 becomes 2.
    count = static_cast<std::uint8_t>((count & SeriesRepeatBit) + FallbackNumberOfOutput);
  }

  value.Repeat = DecodeRepeatCount(ReadValue16(setting, MultipleRepeatByte));
  // Until-release counts nothing, so the unit bit has no say then.
  value.Unit = (!value.Repeat.UntilRelease && (count & SeriesRepeatBit) != 0) ? RepeatUnit::Series : RepeatUnit::Output;

  for (std::size_t o = 0; o < static_cast<std::size_t>(value.NumberOfOutput); ++o) {
    value.NumberOfKeys[o] = DecodeEntry(MultipleOutputEntry(setting, o), value.KeyData[o]);
  }
  return value;
}

MultipleSimultaneousOutputSetting DefaultMultipleSimultaneousOutputSetting() {
  MultipleSimultaneousOutputSetting value;
  value.OnTime = 10;
  value.IntervalTime = 10;
  value.NumberOfOutput = 3;
  value.KeyData[0] = {ModifierLeftShift, UsageA};
  value.KeyData[1] = {0, UsageB};
  value.KeyData[2] = {0, UsageC, UsageDigit2};
  // The third output holds two keys; unused outputs count 1, the least that DecodeEntry returns.
  value.NumberOfKeys = {1, 1, 2, 1, 1, 1, 1, 1, 1, 1};
  value.Repeat = RepeatCount{};
  value.Unit = RepeatUnit::Output;
  return value;
}

void EncodeMultipleSimultaneousOutputSetting(PedalSetting& setting, const MultipleSimultaneousOutputSetting& value) {
  setting.OutputMode = ModeMultipleOutput;
  WriteMultipleOutputTimes(setting, value.OnTime, value.IntervalTime);
  setting.CommonData[OutputCountByte] = static_cast<std::uint8_t>(
      (value.NumberOfOutput & OutputCountMask) + (value.Unit == RepeatUnit::Series ? SeriesRepeatBit : 0));
  WriteValue16(setting, MultipleRepeatByte, EncodeRepeatCount(value.Repeat));
  // Entries past NumberOfOutput are written too. A decoded value holds zeros there, so old bytes
  // are cleared.
  for (std::size_t o = 0; o < MaxNumberOfOutput; ++o) {
    const auto target = MultipleOutputEntry(setting, o);
    std::copy(value.KeyData[o].begin(), value.KeyData[o].end(), target.begin());
  }
}

}  // namespace tredlix
