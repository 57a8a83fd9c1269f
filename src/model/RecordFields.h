#pragma once

#include <cstddef>
#include <cstdint>

#include "model/PedalSetting.h"

namespace tredlix {

// 16-bit fields are stored big-endian: high byte at index i, low byte at i + 1 (i = 0..11).
std::uint16_t ReadValue16(const PedalSetting& setting, std::size_t i);
void WriteValue16(PedalSetting& setting, std::size_t i, std::uint16_t value16);

}  // namespace tredlix
