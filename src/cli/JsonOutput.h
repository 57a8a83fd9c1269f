#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "device/Discovery.h"
#include "model/PedalSetting.h"
#include "text/Language.h"

namespace tredlix::cli {

// {"number", "firmwareVersion", "pedals", "path", "serialNumber" (null when none)}
nlohmann::json DeviceJson(const FoundDevice& device);

// {"mode", "commonData" (hexadecimal), "additionalData" (mode 9 only), "description" (lines)}
nlohmann::json PedalJson(const PedalSetting& pedal, Language language);

// Indented, then a line break. Text that is not UTF-8 (a file name, a device path) has its
// bad bytes replaced, so that the document always parses.
void WriteJson(std::ostream& out, const nlohmann::json& document);

}  // namespace tredlix::cli
