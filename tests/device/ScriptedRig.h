#pragma once

#include "DeviceTestSupport.h"
#include "device/CommandExchange.h"
#include "device/DeviceCommands.h"
#include "device/DeviceTable.h"
#include "log/DebugLog.h"
#include "model/ProcessState.h"

namespace tredlix::testing {

// The device layer over a scripted transport, with the log off.
struct ScriptedRig {
  ScriptedTransport transport;
  DeviceTable table{transport};
  ProcessState state;
  RecordingFailureHandler handler;
  const DebugLog off{};
  CommandExchange exchange{transport, table, state, off, handler};
  DeviceCommands commands{exchange, state};
};

}  // namespace tredlix::testing
