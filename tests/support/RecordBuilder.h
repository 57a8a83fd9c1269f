#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/PedalSetting.h"

namespace tredlix::test {

// A record whose CommonData starts with `leading` and is `filler` elsewhere, so that a
// byte an encoder should not touch stands out.
inline PedalSetting MakeRecord(std::uint8_t mode, std::initializer_list<std::uint8_t> leading,
                               std::uint8_t filler = 0) {
  PedalSetting setting;
  setting.OutputMode = mode;
  setting.CommonData.fill(filler);
  setting.AdditionalData.fill(filler);
  std::size_t i = 0;
  for (const std::uint8_t byte : leading) {
    setting.CommonData.at(i++) = byte;
  }
  return setting;
}

inline std::vector<std::uint8_t> Bytes(const PedalSetting& setting, std::size_t first, std::size_t last) {
  return {setting.CommonData.begin() + static_cast<std::ptrdiff_t>(first),
          setting.CommonData.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

}  // namespace tredlix::test
