#pragma once

#include <cstdint>

namespace tredlix {

// What a device says of its firmware; 0.0.0 when it did not say.
struct FirmwareVersion {
  std::uint8_t Major = 0;
  std::uint8_t Minor = 0;
  std::uint8_t Revision = 0;

  bool operator==(const FirmwareVersion&) const = default;
};

}  // namespace tredlix
