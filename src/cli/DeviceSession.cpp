/*
 * Keeps the devices that discovery found for the rest of the run. Discover fills the list that
 * Identities and Chosen read, so it comes first; Identities keeps the order, on which device
 * numbers rest.
 */
#include "cli/DeviceSession.h"

#include <utility>

namespace tredlix::cli {

DeviceSession::DeviceSession(std::unique_ptr<DeviceBackend> backend, const DebugLog& log)
    : link_(std::move(backend), log) {}

DiscoveryOutcome DeviceSession::Discover() {
  DiscoveryResult result = link_.RunDiscovery();
  devices_ = std::move(result.Devices);
  return result.Outcome;
}

std::vector<DeviceIdentity> DeviceSession::Identities() const {
  std::vector<DeviceIdentity> identities;
  for (const FoundDevice& device : devices_) identities.push_back({device.Path, device.SerialNumber});
  return identities;
}

}  // namespace tredlix::cli
