#pragma once

#include <string>
#include <vector>

#include "device/Discovery.h"
#include "text/Language.h"

namespace tredlix::cli {

// A header, then per device its number, firmware version, pedal count, path and serial number
// ("-" for none) in columns aligned as a terminal shows them; path and serial number with
// control characters escaped.
std::string DeviceTable(const std::vector<FoundDevice>& devices, Language language);

}  // namespace tredlix::cli
