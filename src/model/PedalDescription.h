#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/PedalSetting.h"
#include "text/Language.h"

namespace tredlix {

// Where a pedal sits on its device; the one pedal of a single-pedal device has no side.
enum class PedalPosition { Single, Left, Center, Right, FarLeft, FarRight };

// The position of a pedal of a device with this pedal count; nothing where there is none.
std::optional<PedalPosition> GetPedalPosition(int pedalIndex, int pedalCount);
// Position name of a pedal for a device with this pedal count; "" where there is none.
std::string GetPedalName(int pedalIndex, int pedalCount, Language language);
// The pedal at the same position on a device with another pedal count; the lone pedal of a
// one-pedal device stands for the first pedal of any other. Nothing where there is none.
std::optional<int> PedalAtSamePosition(int pedalIndex, int pedalCount, int otherPedalCount);
// The set modifier bits joined by "+"; "" for 0.
std::string GetModifierName(std::uint8_t modifierByte, Language language);
// The text of a pedal's description box, lines joined by "\r\n"; "" for a mode above 10.
std::string PedalContents(const PedalSetting& setting, Language language);

}  // namespace tredlix
