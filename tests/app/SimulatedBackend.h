#pragma once

#include "RecordingTransport.h"
#include "device/DeviceBackend.h"
#include "device/SimulatorBus.h"

namespace tredlix::testing {

// The simulated devices of a test, owned by the test so that it can look inside.
class SimulatedBackend : public DeviceBackend {
 public:
  SimulatedBackend(SimulatorBus& bus, RecordingTransport& transport) : bus_(bus), transport_(transport) {}

  HidEnumerator& Enumerator() override { return bus_; }
  HidTransport& Transport() override { return transport_; }

 private:
  SimulatorBus& bus_;
  RecordingTransport& transport_;
};

}  // namespace tredlix::testing
