#pragma once

#include <memory>
#include <set>
#include <vector>

#include "cli/DeviceSelector.h"
#include "device/DeviceBackend.h"
#include "device/DeviceLink.h"
#include "device/ExchangeFailureHandler.h"
#include "log/DebugLog.h"
#include "model/ProcessState.h"

namespace tredlix::cli {

// The devices of one run of the tool, and which of them failed an exchange.
class DeviceSession final : private ExchangeFailureHandler {
 public:
  DeviceSession(std::unique_ptr<DeviceBackend> backend, const DebugLog& log);

  DiscoveryResult Discover() { return link_.RunDiscovery(); }

  ProcessState& State() { return state_; }
  const ProcessState& State() const { return state_; }
  DeviceCommands& Commands() { return link_.Commands(); }
  bool AccessDenied(int slot) const { return link_.Table().AccessDenied(slot); }
  DeviceIdentity Identity(int slot) const;
  // Slot k + 1 is entry k.
  std::vector<DeviceIdentity> Identities() const;
  // An exchange with the slot failed since the session began (discovery included).
  bool ExchangeFailed(int slot) const { return failedSlots_.contains(slot); }

 private:
  // The exchange reports to the selected slot; the commands print the text themselves.
  void ShowCommunicationError() override { failedSlots_.insert(state_.SelectedTredlix); }
  void CloseSettingForms() override {}

  ProcessState state_;
  std::set<int> failedSlots_;
  DeviceLink link_;
};

}  // namespace tredlix::cli
