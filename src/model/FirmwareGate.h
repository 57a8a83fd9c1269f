#pragma once

#include <cstdint>
#include <string>

#include "model/Language.h"

namespace tredlix {

enum class DeviceAcceptance {
  Accepted,
  RefusedGeneration0,  // no usable version (also what a failed query leaves)
  RefusedGeneration1,
  RefusedOtherGeneration,
  RefusedPedalCount,  // a count the five pedal records cannot hold
};

struct DeviceGateResult {
  DeviceAcceptance Acceptance = DeviceAcceptance::Accepted;
  // The warning to show; empty where the window shows none (generation 0).
  std::string Message;
};

// Whether a device of this firmware generation and pedal count can be worked with.
DeviceGateResult CheckDevice(std::uint8_t versionMajor, std::uint8_t numberOfPedals, Language language);

}  // namespace tredlix
