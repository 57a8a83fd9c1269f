#pragma once

#include <cstdint>

namespace tredlix {

// A stored repeat count: 0 repeats until the pedal is released, 1..65535 that many times.
// Number is what the dialog's number field offers; it survives a switch to until-release.
struct RepeatCount {
  bool UntilRelease = true;
  std::uint16_t Number = 10;

  bool operator==(const RepeatCount&) const = default;
};

RepeatCount DecodeRepeatCount(std::uint16_t stored);
std::uint16_t EncodeRepeatCount(const RepeatCount& repeat);

}  // namespace tredlix
