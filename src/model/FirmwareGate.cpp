/*
 * Decides whether a device can be used: only major version 2 reaches the check of the pedal count.
 * The version is judged first, so a device of version 1 with nine pedals is refused for its
 * generation, not for its count.
 */
#include "model/FirmwareGate.h"

#include "model/PedalSetting.h"

namespace tredlix {

DeviceAcceptance CheckDevice(std::uint8_t versionMajor, int pedalCount) {
  switch (versionMajor) {
    case 0:
      return DeviceAcceptance::RefusedGeneration0;
    case 1:
      return DeviceAcceptance::RefusedGeneration1;
    case 2:
      break;
    default:
      return DeviceAcceptance::RefusedOtherGeneration;
  }
  if (pedalCount < 1 || pedalCount > MaxPedals) {
    return DeviceAcceptance::RefusedPedalCount;
  }
  return DeviceAcceptance::Accepted;
}

}  // namespace tredlix
