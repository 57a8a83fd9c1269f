#include "model/RecordComparison.h"

namespace tredlix {
namespace {

std::bitset<CommonDataSize> FirstBytes(std::size_t count) {
  std::bitset<CommonDataSize> bytes;
  for (std::size_t i = 0; i < count; ++i) bytes.set(i);
  return bytes;
}

}  // namespace

std::bitset<CommonDataSize> CommonDataDefinedBy(std::uint8_t outputMode) {
  switch (outputMode) {
    case ModeKeyOutput:
    case ModeModifierClick:
      return FirstBytes(2);
    case ModeClick:
      return FirstBytes(1);
    case ModeDoubleClick:
      return FirstBytes(4);
    case ModeModifierDoubleClick:
      return FirstBytes(6).reset(2);
    case ModeContinuousKeyOutput:
    case ModePointerMove:
    case ModeMultipleOutput:
      return FirstBytes(13);
    case ModeWheelRotation:
    case ModeContinuousClick:
      return FirstBytes(12);
    case ModeOutputAtChange:
      return FirstBytes(5);
    default:
      return {};
  }
}

std::vector<ByteDifference> DefinedByteDifferences(const PedalSetting& written, const PedalSetting& read) {
  std::vector<ByteDifference> differences;
  if (written.OutputMode != read.OutputMode) {
    differences.push_back({RecordField::OutputMode, 0, written.OutputMode, read.OutputMode});
  }
  const std::bitset<CommonDataSize> defined = CommonDataDefinedBy(written.OutputMode);
  for (std::size_t i = 0; i < CommonDataSize; ++i) {
    if (defined.test(i) && written.CommonData[i] != read.CommonData[i]) {
      differences.push_back({RecordField::CommonData, i, written.CommonData[i], read.CommonData[i]});
    }
  }
  if (written.OutputMode == ModeMultipleOutput) {
    for (std::size_t i = 0; i < AdditionalDataSize; ++i) {
      if (written.AdditionalData[i] != read.AdditionalData[i]) {
        differences.push_back({RecordField::AdditionalData, i, written.AdditionalData[i], read.AdditionalData[i]});
      }
    }
  }
  return differences;
}

}  // namespace tredlix
