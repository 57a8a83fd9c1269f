#pragma once

#include <cstdint>

namespace tredlix {

enum class DeviceAcceptance {
  Accepted,
  RefusedGeneration0,  // no usable version (also what a failed query leaves)
  RefusedGeneration1,
  RefusedOtherGeneration,
  RefusedPedalCount,  // a count the five pedal records cannot hold
};

// Whether a device of this firmware generation and pedal count can be worked with.
DeviceAcceptance CheckDevice(std::uint8_t versionMajor, int pedalCount);

}  // namespace tredlix
