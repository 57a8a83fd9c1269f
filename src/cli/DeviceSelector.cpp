#include "cli/DeviceSelector.h"

#include <charconv>

namespace tredlix::cli {
namespace {

int DeviceNumber(std::string_view selector) {
  int number = 0;
  const auto [end, error] = std::from_chars(selector.data(), selector.data() + selector.size(), number);
  return error == std::errc() && end == selector.data() + selector.size() ? number : 0;
}

}  // namespace

bool IsDeviceNumber(std::string_view selector) { return !selector.empty() && DeviceNumber(selector) >= 1; }

std::vector<int> DevicesNamedBy(std::string_view selector, const std::vector<DeviceIdentity>& devices) {
  std::vector<int> named;
  const int number = DeviceNumber(selector);
  for (std::size_t i = 0; i < devices.size(); ++i) {
    const int device = static_cast<int>(i) + 1;
    const DeviceIdentity& identity = devices[i];
    if (device == number || identity.Path == selector ||
        (!identity.SerialNumber.empty() && identity.SerialNumber == selector)) {
      named.push_back(device);
    }
  }
  return named;
}

}  // namespace tredlix::cli
