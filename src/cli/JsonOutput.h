#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "device/Discovery.h"
#include "model/PedalSetting.h"

namespace tredlix::cli {

// The documents are the same whatever the user's language: words meant for programs are fixed
// English, and texts meant for people come in both languages, {"en": ..., "ja": ...}.

// {"number", "firmwareVersion", "pedals", "path", "serialNumber" (null when none)}
nlohmann::json DeviceJson(const FoundDevice& device);

// {"number" (from 1), "position" ("single", "left", "center", "right", "far-left", "far-right";
// null where the pedal count has no such pedal), "name" (both languages)}
nlohmann::json PedalPlaceJson(int pedalIndex, int pedalCount);

// {"mode", "commonData" (hexadecimal), "additionalData" (mode 9 only), "description" (both
// languages, each a list of lines)}
nlohmann::json PedalJson(const PedalSetting& pedal);

// Indented, then a line break. Text that is not UTF-8 (a file name, a device path) has its
// bad bytes replaced, so that the document always parses.
void WriteJson(std::ostream& out, const nlohmann::json& document);

}  // namespace tredlix::cli
