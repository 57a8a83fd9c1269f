#pragma once

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "device/HidTransport.h"

namespace tredlix::testing {

// Passes everything to another transport and keeps every report it sent to a device.
class RecordingTransport final : public HidTransport {
 public:
  explicit RecordingTransport(HidTransport& inner) : inner_(inner) {}
  std::vector<HidReport> Written;
  // Every open is refused as the system refuses a user without access to the device.
  bool RefuseAccess = false;

  OpenResult Open(const std::string& path, OpenAccess access) override {
    if (RefuseAccess) return {InvalidDeviceHandle, EACCES, true};
    return inner_.Open(path, access);
  }
  void Close(DeviceHandle handle) override { inner_.Close(handle); }
  IoStart StartWrite(DeviceHandle handle, const HidReport& report) override {
    Written.push_back(report);
    return inner_.StartWrite(handle, report);
  }
  IoStart StartRead(DeviceHandle handle, HidReport& report) override { return inner_.StartRead(handle, report); }
  IoStatus Wait(std::uint32_t milliseconds) override { return inner_.Wait(milliseconds); }
  void CancelIo(DeviceHandle handle) override { inner_.CancelIo(handle); }

 private:
  HidTransport& inner_;
};

}  // namespace tredlix::testing
