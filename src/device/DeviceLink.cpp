#include "device/DeviceLink.h"

namespace tredlix {

DeviceLink::DeviceLink(std::unique_ptr<DeviceBackend> backend, ProcessState& state, const DebugLog& log,
                       ExchangeFailureHandler& failureHandler)
    : backend_(std::move(backend)),
      state_(state),
      log_(log),
      table_(backend_->Transport()),
      exchange_(backend_->Transport(), table_, state_, log_, failureHandler),
      commands_(exchange_, state_) {}

DiscoveryResult DeviceLink::RunDiscovery() {
  return tredlix::RunDiscovery(backend_->Enumerator(), table_, commands_, state_, log_);
}

}  // namespace tredlix
