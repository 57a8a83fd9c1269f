#pragma once

#include <memory>

#include "device/CommandExchange.h"
#include "device/DeviceBackend.h"
#include "device/DeviceCommands.h"
#include "device/DeviceTable.h"
#include "device/Discovery.h"
#include "device/ExchangeFailureHandler.h"
#include "log/DebugLog.h"
#include "model/ProcessState.h"

namespace tredlix {

// Everything the window or the command-line tool needs to talk to the devices,
// wired together in the right order of construction and destruction.
class DeviceLink {
 public:
  DeviceLink(std::unique_ptr<DeviceBackend> backend, ProcessState& state, const DebugLog& log,
             ExchangeFailureHandler& failureHandler);

  DiscoveryResult RunDiscovery();

  CommandExchange& Exchange() { return exchange_; }
  const CommandExchange& Exchange() const { return exchange_; }
  DeviceCommands& Commands() { return commands_; }
  const DeviceTable& Table() const { return table_; }

 private:
  std::unique_ptr<DeviceBackend> backend_;
  ProcessState& state_;
  DebugLog log_;
  DeviceTable table_;
  CommandExchange exchange_;
  DeviceCommands commands_;
};

}  // namespace tredlix
