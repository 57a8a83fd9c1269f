#include "cli/DeviceSession.h"

#include <utility>

namespace tredlix::cli {

DeviceSession::DeviceSession(std::unique_ptr<DeviceBackend> backend, const DebugLog& log)
    : link_(std::move(backend), state_, log, *this) {}

DeviceIdentity DeviceSession::Identity(int slot) const {
  return {link_.Table().Path(slot), link_.Table().SerialNumber(slot)};
}

std::vector<DeviceIdentity> DeviceSession::Identities() const {
  std::vector<DeviceIdentity> identities;
  for (int slot = 1; slot <= state_.NumberOfTredlixes; ++slot) identities.push_back(Identity(slot));
  return identities;
}

}  // namespace tredlix::cli
