#pragma once

#include <memory>
#include <vector>

#include "cli/DeviceSelector.h"
#include "device/DeviceBackend.h"
#include "device/DeviceLink.h"
#include "log/DebugLog.h"

namespace tredlix::cli {

// The devices of one run of the tool, and the one its command works with.
class DeviceSession final {
 public:
  DeviceSession(std::unique_ptr<DeviceBackend> backend, const DebugLog& log);

  DiscoveryOutcome Discover();
  // As discovery found them; device number k is entry k - 1.
  const std::vector<FoundDevice>& Devices() const { return devices_; }
  std::vector<DeviceIdentity> Identities() const;

  void Choose(int deviceNumber) { chosen_ = deviceNumber; }
  const FoundDevice& Chosen() const { return devices_.at(static_cast<std::size_t>(chosen_ - 1)); }

  DeviceCommands& Commands() { return link_.Commands(); }

 private:
  DeviceLink link_;
  std::vector<FoundDevice> devices_;
  int chosen_ = 0;
};

}  // namespace tredlix::cli
