#pragma once

#include "model/PedalSetting.h"

namespace tredlix {

// Puts into the record the bytes a factory reset gives the pedal at this index (a left
// click, Enter, a right click, the left and the right arrow key); the other bytes keep
// their value.
void ApplyFactorySetting(int pedalIndex, PedalSetting& setting);

}  // namespace tredlix
