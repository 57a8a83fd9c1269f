#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tredlix {

// HID\VID_xxxx&PID_xxxx&MI_nn, upper-case hexadecimal; without &MI_nn for a negative interface.
std::string FormatHardwareId(std::uint16_t vendorId, std::uint16_t productId, int interfaceNumber);

// Whether the identifier names interface 2 of this build's vendor and product:
// "vid_xxxx&pid_xxxx" and "mi_02" each anywhere in it, ignoring ASCII case.
bool MatchesDeviceFamily(std::string_view hardwareId);

}  // namespace tredlix
