/*
 * Builds hardware identifiers from numeric IDs and tests whether an identifier belongs to the
 * device family. Both sides of the test are lowered first, so the upper-case text built here
 * matches a pattern of any case.
 */
#include "device/HardwareId.h"

#include <cstdio>

#include "tredlix/BuildConfig.h"

namespace tredlix {
namespace {

// Culture-independent: only A..Z change.
std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return lower;
}

}  // namespace

std::string FormatHardwareId(std::uint16_t vendorId, std::uint16_t productId, int interfaceNumber) {
  char text[48];
  if (interfaceNumber < 0) {  // not a USB interface at all
    std::snprintf(text, sizeof text, "HID\\VID_%04X&PID_%04X", vendorId, productId);
  } else {
    // The mask keeps the number to two digits: interface 2 gives MI_02, the part the family test
    // looks for.
    std::snprintf(text, sizeof text, "HID\\VID_%04X&PID_%04X&MI_%02X", vendorId, productId,
                  static_cast<unsigned>(interfaceNumber) & 0xFFu);
  }
  return text;
}

bool MatchesDeviceFamily(std::string_view hardwareId) {
  const std::string pattern =
      ToLowerAscii("Vid_" + std::string(build::VendorIdHex) + "&Pid_" + std::string(build::ProductIdHex));
  const std::string marker = ToLowerAscii("MI_02");
  const std::string id = ToLowerAscii(hardwareId);
  // Two separate searches, so text may stand between the parts. An identifier without an interface
  // part fails the second.
  return id.find(pattern) != std::string::npos && id.find(marker) != std::string::npos;
}

}  // namespace tredlix
