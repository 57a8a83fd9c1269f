#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/PedalSetting.h"

namespace tredlix {

// The common data bytes to which this output mode gives a meaning; none for a mode above 10.
std::bitset<CommonDataSize> CommonDataDefinedBy(std::uint8_t outputMode);

enum class RecordField { OutputMode, CommonData, AdditionalData };

// One byte that reads back otherwise than it was written.
struct ByteDifference {
  RecordField Field = RecordField::OutputMode;
  std::size_t Index = 0;  // 0 for the output mode
  std::uint8_t Written = 0;
  std::uint8_t Read = 0;

  bool operator==(const ByteDifference&) const = default;
};

// Compares what the written record's mode defines: the mode byte, its common data bytes and,
// in mode 9, the additional data. Bytes no mode reads may come back as anything.
std::vector<ByteDifference> DefinedByteDifferences(const PedalSetting& written, const PedalSetting& read);

}  // namespace tredlix
