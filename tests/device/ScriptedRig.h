#pragma once

#include "CommandExchange.h"
#include "DebugLog.h"
#include "DeviceCommands.h"
#include "DeviceTable.h"
#include "DeviceTestSupport.h"
#include "ProcessState.h"

namespace tredlix::testing {

// The device layer over a scripted transport, with the log off.
struct ScriptedRig {
  ScriptedTransport transport;
  DeviceTable table{transport};
  ProcessState state;
  RecordingFailureHandler handler;
  const DebugLog off;
  CommandExchange exchange{transport, table, state, off, handler};
  DeviceCommands commands{exchange, state};
};

}  // namespace tredlix::testing
