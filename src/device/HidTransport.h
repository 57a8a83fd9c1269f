#pragma once

#include <cstdint>
#include <string>

#include "device/DeviceProtocol.h"

namespace tredlix {

using DeviceHandle = std::int64_t;
inline constexpr DeviceHandle InvalidDeviceHandle = -1;

enum class OpenAccess { Write, Read };

struct OpenResult {
  DeviceHandle Handle = InvalidDeviceHandle;
  std::uint32_t ErrorCode = ErrorSuccess;  // 0 when the handle is usable
  bool AccessDenied = false;               // the device is there but we may not open it
};

// Report I/O in the shape the exchange needs: start one half, then wait for it.
// At most one operation is in flight; Wait always refers to the last one started.
class HidTransport {
 public:
  virtual ~HidTransport() = default;

  virtual OpenResult Open(const std::string& path, OpenAccess access) = 0;
  // Blocks until I/O still running on the handle has returned.
  virtual void Close(DeviceHandle handle) = 0;

  // 0 completed at once, 997 pending, anything else: did not start.
  virtual std::uint32_t StartWrite(DeviceHandle handle, const HidReport& report) = 0;
  // The report lands in `report` once Wait returns 0; it must outlive that wait.
  virtual std::uint32_t StartRead(DeviceHandle handle, HidReport& report) = 0;

  // 0 done, 258 time-out, anything else: the wait or the I/O failed.
  virtual std::uint32_t Wait(std::uint32_t milliseconds) = 0;

  // Gives up what is pending on the handle; its result is never delivered.
  virtual void CancelIo(DeviceHandle handle) = 0;
};

}  // namespace tredlix
