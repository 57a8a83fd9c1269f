#pragma once

#include <vector>

#include "model/PedalSetting.h"

namespace tredlix {

// Puts into the record the bytes a factory reset gives the pedal at this index (a left
// click, Enter, a right click, the left and the right arrow key); the other bytes keep
// their value.
void ApplyFactorySetting(int pedalIndex, PedalSetting& setting);

// The same for each pedal, from pedal 0, of at most five.
std::vector<PedalSetting> WithFactorySettings(std::vector<PedalSetting> held);

}  // namespace tredlix
