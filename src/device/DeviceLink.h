#pragma once

#include <memory>

#include "device/CommandExchange.h"
#include "device/DeviceBackend.h"
#include "device/DeviceCommands.h"
#include "device/DeviceTable.h"
#include "device/Discovery.h"
#include "log/DebugLog.h"

namespace tredlix {

// Everything the window or the command-line tool needs to talk to the devices,
// wired together in the right order of construction and destruction.
class DeviceLink {
 public:
  DeviceLink(std::unique_ptr<DeviceBackend> backend, const DebugLog& log);

  DiscoveryResult RunDiscovery();
  DeviceCommands& Commands() { return commands_; }

 private:
  std::unique_ptr<DeviceBackend> backend_;
  DebugLog log_;
  DeviceTable table_;
  CommandExchange exchange_;
  DeviceCommands commands_;
};

}  // namespace tredlix
