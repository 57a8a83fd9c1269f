/*
 * Matches the text of -d against every device, so a text that fits several is reported as such.
 */
#include "cli/DeviceSelector.h"

#include "text/NumberText.h"

namespace tredlix::cli {

bool IsDeviceNumber(std::string_view selector) { return PositiveNumber(selector).has_value(); }

std::vector<int> DevicesNamedBy(std::string_view selector, const std::vector<DeviceIdentity>& devices) {
  std::vector<int> named;
  const int number = PositiveNumber(selector).value_or(0);
  for (std::size_t i = 0; i < devices.size(); ++i) {
    const int device = static_cast<int>(i) + 1;
    const DeviceIdentity& identity = devices[i];
    // With "2", the second device matches by number and another may match by serial number. A
    // device that fits in two ways is still listed once.
    if (device == number || identity.Path == selector ||
        (!identity.SerialNumber.empty() && identity.SerialNumber == selector)) {
      named.push_back(device);
    }
  }
  return named;
}

}  // namespace tredlix::cli
