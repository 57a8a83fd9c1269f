#pragma once

#include <cstdint>
#include <string>

#include "device/DeviceProtocol.h"

namespace tredlix {

using DeviceHandle = std::int64_t;
inline constexpr DeviceHandle InvalidDeviceHandle = -1;

enum class OpenAccess { Write, Read };

// The platform's own error number (errno, or a Windows system error code): what the debug log shows.
using SystemErrorCode = std::uint32_t;

struct [[nodiscard]] OpenResult {
  DeviceHandle Handle = InvalidDeviceHandle;
  SystemErrorCode ErrorCode = 0;  // 0 when the handle is usable
  bool AccessDenied = false;      // the device is there but we may not open it
};

// Where one half of an exchange stands.
// clang-format 14 misreads an attribute on an enum.
// clang-format off
enum class [[nodiscard]] IoStatus {
  Done,      // finished (a start that finished at once is still waited for)
  Pending,   // started; Wait tells how it ends
  TimedOut,  // the wait ran out; the I/O stays pending until cancelled
  Failed,
};
// clang-format on

struct [[nodiscard]] IoStart {
  IoStatus Status = IoStatus::Failed;  // Done, Pending or Failed
  SystemErrorCode ErrorCode = 0;       // why it did not start
};

// Report I/O in the shape the exchange needs: start one half, then wait for it.
// At most one operation is in flight; Wait always refers to the last one started.
class HidTransport {
 public:
  virtual ~HidTransport() = default;

  virtual OpenResult Open(const std::string& path, OpenAccess access) = 0;
  // Blocks until I/O still running on the handle has returned.
  virtual void Close(DeviceHandle handle) = 0;

  virtual IoStart StartWrite(DeviceHandle handle, const HidReport& report) = 0;
  // The report lands in `report` once Wait returns Done; it must outlive that wait.
  virtual IoStart StartRead(DeviceHandle handle, HidReport& report) = 0;

  // Done, TimedOut, or Failed when the wait or the I/O failed.
  virtual IoStatus Wait(std::uint32_t milliseconds) = 0;

  // Gives up what is pending on the handle; its result is never delivered.
  virtual void CancelIo(DeviceHandle handle) = 0;
};

}  // namespace tredlix
