#pragma once

#include <vector>

#include "DeviceTestSupport.h"
#include "RecordingTransport.h"
#include "device/CommandExchange.h"
#include "device/DeviceCommands.h"
#include "device/DeviceTable.h"
#include "device/Discovery.h"
#include "device/SimulatorBus.h"

namespace tredlix::testing {

// The device layer wired to simulated devices, with every request recorded.
struct SimulatedRig {
  explicit SimulatedRig(std::vector<SimulatedDeviceState> devices) : bus(std::move(devices)) {}

  DiscoveryResult Discover() { return RunDiscovery(bus, table, commands, state, log.Log); }

  // Finds the devices and selects the first one, with the records and request log fresh.
  void SelectFirst() {
    static_cast<void>(Discover());
    state.SelectedTredlix = 1;
    transport.Written.clear();
    std::filesystem::remove(LogFile::Path);
  }

  SimulatorBus bus;
  RecordingTransport transport{bus};
  DeviceTable table{transport};
  ProcessState state;
  RecordingFailureHandler handler;
  LogFile log;
  CommandExchange exchange{transport, table, state, log.Log, handler};
  DeviceCommands commands{exchange, state};
};

}  // namespace tredlix::testing
