/*
 * Declares the editable form of a mode 9 record and the functions that convert it, with a default
 * value for a new setting.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/PedalSetting.h"
#include "model/RecordLayout.h"
#include "model/RepeatCount.h"

namespace tredlix {

// The bytes of an entry left after those before the first key.
inline constexpr std::size_t MaxKeysPerOutput = KeyEntrySize - EntryFirstKeyByte;

using KeyEntry = std::array<std::uint8_t, KeyEntrySize>;

enum class RepeatUnit : std::uint8_t { Output, Series };

// Mode 9.
struct MultipleSimultaneousOutputSetting {
  std::uint16_t OnTime = 10;        // ms, 1..4095
  std::uint16_t IntervalTime = 10;  // ms, 0..4095
  int NumberOfOutput = 1;           // 1..10
  std::array<KeyEntry, MaxNumberOfOutput> KeyData{};
  // Stays at 1 for an entry without keys, as the decoder counts the first key position even when
  // it holds 0.
  std::array<int, MaxNumberOfOutput> NumberOfKeys{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  RepeatCount Repeat;
  RepeatUnit Unit = RepeatUnit::Output;

  bool operator==(const MultipleSimultaneousOutputSetting&) const = default;
};

// Takes the record as non-const because invalid fields are repaired in place.
MultipleSimultaneousOutputSetting DecodeMultipleSimultaneousOutputSetting(PedalSetting& setting);
MultipleSimultaneousOutputSetting DefaultMultipleSimultaneousOutputSetting();
void EncodeMultipleSimultaneousOutputSetting(PedalSetting& setting, const MultipleSimultaneousOutputSetting& value);

}  // namespace tredlix
