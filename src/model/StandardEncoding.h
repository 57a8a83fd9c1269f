#pragma once

#include <cstdint>

#include "model/KeyOutputEncodings.h"
#include "model/PedalSetting.h"

namespace tredlix {

enum class StandardOutput : std::uint8_t { Keyboard, Mouse };

// A record as the standard setting dialog shows it: a key output (mode 0), or a click of one
// button (mode 1), or its one double click (mode 2). Any other mode shows as a keyboard
// without a key.
struct StandardSetting {
  StandardOutput Output = StandardOutput::Keyboard;
  KeySelection Key;
  std::uint8_t Button = 0;  // ButtonLeft, ButtonRight or ButtonMiddle; 0 for none of them
  bool DoubleClick = false;
  // Decoding only: the dialog can show the record as it is. Right-hand modifiers, keys off its
  // list, other button codes, other double-click timings and other modes are beyond it.
  bool WithinStandard = false;

  bool operator==(const StandardSetting&) const = default;
};

// Repairs a key output's key as the key output decoder does; leaves other modes alone.
StandardSetting DecodeStandardSetting(PedalSetting& setting);
// Writes the output mode and the bytes that mode defines; the others keep their value. The
// double click is the left button's: a first click of 15 ms, a second as long, 15 ms between.
void EncodeStandardSetting(PedalSetting& setting, const StandardSetting& value);

}  // namespace tredlix
