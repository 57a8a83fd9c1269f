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

  DiscoveryResult Discover() { return RunDiscovery(bus, table, commands, log.Log); }

  // Finds the devices, then starts the request log and the debug log afresh.
  void FindDevices() {
    static_cast<void>(Discover());
    transport.Written.clear();
    std::filesystem::remove(LogFile::Path);
  }

  // Where discovery puts the first simulated device.
  static constexpr DeviceSlot First{1};

  SimulatorBus bus;
  RecordingTransport transport{bus};
  DeviceTable table{transport};
  LogFile log;
  CommandExchange exchange{transport, table, log.Log};
  DeviceCommands commands{exchange};
};

}  // namespace tredlix::testing
