/*
 * Reads and writes a 16-bit number as two neighbouring common data bytes: 5000 is stored as 19,
 * 136. An index out of range makes at() throw.
 */
#include "model/RecordFields.h"

namespace tredlix {

std::uint16_t ReadValue16(const PedalSetting& setting, std::size_t i) {
  return static_cast<std::uint16_t>(setting.CommonData.at(i) * 256 + setting.CommonData.at(i + 1));
}

void WriteValue16(PedalSetting& setting, std::size_t i, std::uint16_t value16) {
  setting.CommonData.at(i) = static_cast<std::uint8_t>(value16 >> 8);
  setting.CommonData.at(i + 1) = static_cast<std::uint8_t>(value16 & 0xFF);
}

}  // namespace tredlix
