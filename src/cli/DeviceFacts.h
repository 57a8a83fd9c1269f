#pragma once

#include <string>

#include "cli/DeviceSelector.h"
#include "cli/DeviceSession.h"

namespace tredlix::cli {

// What list prints of a device, in text or JSON.
struct DeviceFacts {
  int Number = 0;
  std::string FirmwareVersion;
  int Pedals = 0;
  DeviceIdentity Identity;
};

DeviceFacts FactsOf(const DeviceSession& session, int slot);

}  // namespace tredlix::cli
