#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/DeviceProtocol.h"

namespace tredlix {

struct HidInterfaceEntry {
  std::string HardwareId;  // e.g. HID\VID_33F1&PID_0A02&MI_02
  std::string Path;
  std::string SerialNumber{};  // UTF-8; empty when the device reports none
};

struct HidEnumeration {
  std::vector<HidInterfaceEntry> Interfaces;  // in the order the system lists them
  // Why the listing ended: 259 (no more items) or 0 are normal ends, anything else is an error.
  std::uint32_t EndingError = ErrorNoMoreItems;
};

class HidEnumerator {
 public:
  virtual ~HidEnumerator() = default;
  virtual HidEnumeration Enumerate() = 0;
};

}  // namespace tredlix
