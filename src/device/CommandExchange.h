#pragma once

#include <cstdint>

#include "base/Result.h"
#include "device/DeviceProtocol.h"
#include "device/DeviceTable.h"
#include "device/HidTransport.h"
#include "log/DebugLog.h"

namespace tredlix {

enum class ExchangeFailure {
  WriteNotStarted,
  WriteTimedOut,
  WriteFailed,
  ReadNotStarted,
  ReadTimedOut,
  ReadFailed,
};

// Why an exchange brought no reply; the debug log has the system's error code.
struct ExchangeError {
  std::int32_t Command = 0;
  ExchangeFailure Failure = ExchangeFailure::WriteNotStarted;
};

template <class T>
using DeviceResult = Result<T, ExchangeError>;

// The one device exchange: one output report with a command, one input report back. Keeps the
// two report buffers, which are never cleared.
class CommandExchange {
 public:
  CommandExchange(HidTransport& transport, const DeviceTable& table, const DebugLog& log);

  // Sends the command with its arguments to the device and gives its reply. A failure has been
  // logged when this returns.
  DeviceResult<HidReport> Exchange(DeviceSlot device, std::int32_t command, const RequestArguments& arguments = {});

 private:
  // Waits for a started half; a failure is logged and the pending I/O cancelled.
  Result<void, ExchangeFailure> FinishHalf(IoStart started, DeviceHandle handle, bool write, std::int32_t command);
  void DumpReply(std::int32_t command) const;

  HidTransport& transport_;
  const DeviceTable& table_;
  const DebugLog& log_;
  HidReport outputPacketBuffer_{};
  HidReport inputPacketBuffer_{};
};

}  // namespace tredlix
