/*
 * Builds the chain from backend to commands; each part refers to earlier ones, so the members'
 * declaration order must stay as it is.
 */
#include "device/DeviceLink.h"

namespace tredlix {

DeviceLink::DeviceLink(std::unique_ptr<DeviceBackend> backend, const DebugLog& log)
    : backend_(std::move(backend)),
      log_(log),
      table_(backend_->Transport()),
      exchange_(backend_->Transport(), table_, log_),
      commands_(exchange_) {}

DiscoveryResult DeviceLink::RunDiscovery() {
  return tredlix::RunDiscovery(backend_->Enumerator(), table_, commands_, log_);
}

}  // namespace tredlix
