#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/HidTransport.h"

namespace tredlix {

struct HidInterfaceEntry {
  std::string HardwareId;  // e.g. HID\VID_33F1&PID_0A02&MI_02
  std::string Path;
  std::string SerialNumber{};  // UTF-8; empty when the device reports none
};

// How a listing of the HID interfaces ended.
enum class EnumerationEnd {
  NoMoreItems,          // every interface was listed
  StoppedWithoutError,  // the system stopped without saying why; what was listed counts
  Failed,               // the listing is unusable
};

struct [[nodiscard]] HidEnumeration {
  std::vector<HidInterfaceEntry> Interfaces;  // in the order the system lists them
  EnumerationEnd End = EnumerationEnd::NoMoreItems;
  SystemErrorCode ErrorCode = 0;  // why a failed listing failed
};

class HidEnumerator {
 public:
  virtual ~HidEnumerator() = default;
  virtual HidEnumeration Enumerate() = 0;
};

}  // namespace tredlix
