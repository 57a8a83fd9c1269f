#pragma once

#include "DeviceTestSupport.h"
#include "device/CommandExchange.h"
#include "device/DeviceCommands.h"
#include "device/DeviceTable.h"
#include "log/DebugLog.h"

namespace tredlix::testing {

// The device layer over a scripted transport, with the log off.
struct ScriptedRig {
  ScriptedTransport transport;
  DeviceTable table{transport};
  const DebugLog off{};
  CommandExchange exchange{transport, table, off};
  DeviceCommands commands{exchange};
};

}  // namespace tredlix::testing
