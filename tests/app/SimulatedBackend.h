#pragma once

#include <vector>

#include "DeviceBackend.h"
#include "SimulatorBus.h"

namespace tredlix::testing {

// Forwards to the simulated bus and keeps every report sent to a device.
class RecordingTransport : public HidTransport {
 public:
  explicit RecordingTransport(SimulatorBus& bus) : bus_(bus) {}

  OpenResult Open(const std::string& path, OpenAccess access) override { return bus_.Open(path, access); }
  void Close(DeviceHandle handle) override { bus_.Close(handle); }
  std::uint32_t StartWrite(DeviceHandle handle, const HidReport& report) override {
    Sent.push_back(report);
    return bus_.StartWrite(handle, report);
  }
  std::uint32_t StartRead(DeviceHandle handle, HidReport& report) override { return bus_.StartRead(handle, report); }
  std::uint32_t Wait(std::uint32_t milliseconds) override { return bus_.Wait(milliseconds); }
  void CancelIo(DeviceHandle handle) override { bus_.CancelIo(handle); }

  std::vector<HidReport> Sent;

 private:
  SimulatorBus& bus_;
};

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
