#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tredlix::cli {

struct DeviceIdentity {
  std::string Path;
  std::string SerialNumber;  // empty when the device reports none
};

// The devices (numbered from 1 in discovery order) that the text of -d names: by their number,
// their path or their serial number. More than one when the text fits several of them.
std::vector<int> DevicesNamedBy(std::string_view selector, const std::vector<DeviceIdentity>& devices);

// The whole text is a device number of 1 or more.
bool IsDeviceNumber(std::string_view selector);

}  // namespace tredlix::cli
