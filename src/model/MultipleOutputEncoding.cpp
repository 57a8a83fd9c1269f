#include "model/MultipleOutputEncoding.h"

#include <algorithm>
#include <span>

#include "model/KeyUsageTable.h"
#include "model/RecordFields.h"

namespace tredlix {

namespace {

constexpr std::size_t FirstEntryIndex = 6;  // output 1 sits in CommonData 6..12
constexpr std::size_t RepeatIndex = 4;
constexpr std::uint8_t CountMask = 0x7F;
constexpr std::uint8_t SeriesBit = 0x80;
constexpr std::uint16_t FallbackOnTime = 10;
constexpr int FallbackNumberOfOutput = 2;
constexpr std::uint8_t FallbackKey = 4;  // "a"

// The seven stored bytes of output o (0-based): output 0 in CommonData, the rest in AdditionalData.
std::span<std::uint8_t, KeyEntrySize> EntryBytes(PedalSetting& setting, std::size_t o) {
  if (o == 0) {
    return std::span<std::uint8_t, KeyEntrySize>(setting.CommonData.data() + FirstEntryIndex, KeyEntrySize);
  }
  return std::span<std::uint8_t, KeyEntrySize>(setting.AdditionalData.data() + KeyEntrySize * (o - 1), KeyEntrySize);
}

// Takes the modifier and the key list up to the first 0 after the first key, repairing
// invalid key codes in the record. Returns the number of keys taken.
int DecodeEntry(std::span<std::uint8_t, KeyEntrySize> source, KeyEntry& entry) {
  int keys = 0;
  for (std::size_t p = 0; p < KeyEntrySize; ++p) {
    if (p >= 1 && source[p] > LastClickCode) {
      source[p] = FallbackKey;
    }
    if (p >= 2 && source[p] == 0) {
      break;
    }
    entry[p] = source[p];
    if (p >= 1) {
      ++keys;
    }
  }
  return keys;
}

}  // namespace

MultipleSimultaneousOutputSetting DecodeMultipleSimultaneousOutputSetting(PedalSetting& setting) {
  auto& data = setting.CommonData;
  MultipleSimultaneousOutputSetting value;

  value.OnTime = static_cast<std::uint16_t>((data[2] & 0xF0) * 16 + data[0]);
  if (value.OnTime == 0) {
    data[0] = FallbackOnTime;
    value.OnTime = FallbackOnTime;
  }
  value.IntervalTime = static_cast<std::uint16_t>((data[2] & 0x0F) * 256 + data[1]);

  value.NumberOfOutput = data[3] & CountMask;
  if (value.NumberOfOutput == 0 || value.NumberOfOutput > static_cast<int>(MaxNumberOfOutput)) {
    value.NumberOfOutput = FallbackNumberOfOutput;
    data[3] = static_cast<std::uint8_t>((data[3] & SeriesBit) + FallbackNumberOfOutput);
  }

  value.Repeat = DecodeRepeatCount(ReadValue16(setting, RepeatIndex));
  // Until-release counts nothing, so the unit bit has no say then.
  value.Unit = (!value.Repeat.UntilRelease && (data[3] & SeriesBit) != 0) ? RepeatUnit::Series : RepeatUnit::Output;

  for (std::size_t o = 0; o < static_cast<std::size_t>(value.NumberOfOutput); ++o) {
    value.NumberOfKeys[o] = DecodeEntry(EntryBytes(setting, o), value.KeyData[o]);
  }
  return value;
}

MultipleSimultaneousOutputSetting DefaultMultipleSimultaneousOutputSetting() {
  MultipleSimultaneousOutputSetting value;
  value.OnTime = 10;
  value.IntervalTime = 10;
  value.NumberOfOutput = 3;
  value.KeyData[0] = {0x02, 4, 0, 0, 0, 0, 0};   // left Shift + "a"
  value.KeyData[1] = {0x00, 5, 0, 0, 0, 0, 0};   // "b"
  value.KeyData[2] = {0x00, 6, 31, 0, 0, 0, 0};  // "c" and "2"
  value.NumberOfKeys = {1, 1, 2, 1, 1, 1, 1, 1, 1, 1};
  value.Repeat = RepeatCount{};
  value.Unit = RepeatUnit::Output;
  return value;
}

void EncodeMultipleSimultaneousOutputSetting(PedalSetting& setting, const MultipleSimultaneousOutputSetting& value) {
  auto& data = setting.CommonData;
  setting.OutputMode = ModeMultipleOutput;
  data[0] = static_cast<std::uint8_t>(value.OnTime & 0xFF);
  data[1] = static_cast<std::uint8_t>(value.IntervalTime & 0xFF);
  data[2] = static_cast<std::uint8_t>(((value.OnTime >> 4) & 0xF0) + ((value.IntervalTime >> 8) & 0x0F));
  data[3] = static_cast<std::uint8_t>((value.NumberOfOutput & CountMask) +
                                      (value.Unit == RepeatUnit::Series ? SeriesBit : 0));
  WriteValue16(setting, RepeatIndex, EncodeRepeatCount(value.Repeat));
  for (std::size_t o = 0; o < MaxNumberOfOutput; ++o) {
    const auto target = EntryBytes(setting, o);
    std::copy(value.KeyData[o].begin(), value.KeyData[o].end(), target.begin());
  }
}

}  // namespace tredlix
