/*
 * Finds the bytes in which two records differ, limited to those that the written record's output
 * mode gives a meaning. CommonDataDefinedBy builds a bit mask with one bit per common data byte,
 * and DefinedByteDifferences uses it as a filter. Differences come out in a fixed order: output
 * mode, common data by rising index, then additional data.
 */
#include "model/RecordComparison.h"

#include "model/RecordLayout.h"

namespace tredlix {
namespace {

std::bitset<CommonDataSize> Bytes(std::size_t first, std::size_t count) {
  std::bitset<CommonDataSize> bytes;
  // set() throws for an index beyond the common data, so a wrong layout constant does not pass
  // unnoticed.
  for (std::size_t i = first; i < first + count; ++i) bytes.set(i);
  return bytes;
}

// The modifier and key bytes are marked one by one, so they need not be neighbours.
std::bitset<CommonDataSize> Bytes(KeyPosition position) {
  return Bytes(position.ModifierByte, 1) | Bytes(position.KeyByte, 1);
}

}  // namespace

std::bitset<CommonDataSize> CommonDataDefinedBy(std::uint8_t outputMode) {
  switch (outputMode) {
    case ModeKeyOutput:
      return Bytes(LeadingKey);
    case ModeClick:
      return Bytes(ClickButtonByte, 1);
    case ModeDoubleClick:
      return Bytes(ClickButtonByte, 1) | Bytes(DoubleClickTimingByte, DoubleClickTimingSize);
    case ModeModifierClick:
      return Bytes(ModifierClickModifierByte, 1) | Bytes(ModifierClickButtonByte, 1);
    case ModeModifierDoubleClick:
      // Bytes 0, 1 and 3 to 5. Byte 2 lies between the button and the timing and stays out of the
      // comparison.
      return Bytes(ModifierClickModifierByte, 1) | Bytes(ModifierClickButtonByte, 1) |
             Bytes(ModifierDoubleClickTimingByte, DoubleClickTimingSize);
    case ModeContinuousKeyOutput:
      return Bytes(LeadingKey) | Bytes(ContinuousKeyOutputRateByte, RateBlockSize);
    case ModePointerMove:
      return Bytes(PointerHorizontalByte, 1) | Bytes(PointerVerticalByte, 1) |
             Bytes(PointerMoveRateByte, RateBlockSize);
    case ModeWheelRotation:
      return Bytes(WheelDirectionByte, 1) | Bytes(WheelRotationRateByte, RateBlockSize);
    case ModeContinuousClick:
      return Bytes(ClickButtonByte, 1) | Bytes(ContinuousClickRateByte, RateBlockSize);
    case ModeMultipleOutput:
      // The times, counts and first output together take up the common data, so every byte counts.
      return Bytes(0, CommonDataSize);
    case ModeOutputAtChange:
      return Bytes(ChangeBitsByte, 1) | Bytes(PushingKey) | Bytes(ReleasingKey);
    default:
      return {};
  }
}

std::vector<ByteDifference> DefinedByteDifferences(const PedalSetting& written, const PedalSetting& read) {
  std::vector<ByteDifference> differences;
  if (written.OutputMode != read.OutputMode) {
    differences.push_back({RecordField::OutputMode, 0, written.OutputMode, read.OutputMode});
  }
  // The mask follows the written mode even when the mode read back differs; the data bytes are
  // then still compared.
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
