#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "device/HidApi.h"
#include "device/HidTransport.h"
#include "device/IoWorker.h"
#include "log/DebugLog.h"

namespace tredlix {

// Report I/O over hidapi. hid_write may block in the kernel for seconds, so every
// call runs on the handle's own worker and the caller waits for it with a limit.
// A handle whose abandoned call has not returned yet refuses new I/O.
// Error codes are errno values; hidapi's error texts go to the debug log.
class HidapiTransport final : public HidTransport {
 public:
  HidapiTransport(HidApi& api, const DebugLog& log);
  ~HidapiTransport() override;

  OpenResult Open(const std::string& path, OpenAccess access) override;
  void Close(DeviceHandle handle) override;
  IoStart StartWrite(DeviceHandle handle, const HidReport& report) override;
  IoStart StartRead(DeviceHandle handle, HidReport& report) override;
  IoStatus Wait(std::uint32_t milliseconds) override;
  void CancelIo(DeviceHandle handle) override;

 private:
  struct Handle {
    std::string Path;
    OpenAccess Access = OpenAccess::Write;
    std::unique_ptr<HidApiDevice> Device;
    std::unique_ptr<IoWorker> Worker;
  };
  struct Pending {
    DeviceHandle Handle = InvalidDeviceHandle;
    HidReport* ReadInto = nullptr;  // null for a write
  };

  Handle* Find(DeviceHandle handle);
  void DrainInput(const std::string& path);
  void LogFailure(const Handle& handle, const char* call, const IoCompletion& completion) const;

  HidApi& api_;
  DebugLog log_;
  std::map<DeviceHandle, Handle> handles_;
  DeviceHandle nextHandle_ = 1;
  std::optional<Pending> pending_;
};

}  // namespace tredlix
