#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "device/DeviceProtocol.h"
#include "device/DeviceTable.h"
#include "device/ExchangeFailureHandler.h"
#include "device/HidTransport.h"
#include "log/DebugLog.h"
#include "model/ProcessState.h"

namespace tredlix {

// clang-format 14 misreads an attribute on an enum.

// clang-format off
enum class [[nodiscard]] ExchangeResult { Ok, Failed };
// clang-format on

// The one device exchange: one output report with a command, one input report back,
// with the selected slot's handles. Owns the two report buffers, which are never cleared.
class CommandExchange {
 public:
  CommandExchange(HidTransport& transport, const DeviceTable& table, const ProcessState& state, const DebugLog& log,
                  ExchangeFailureHandler& failureHandler);

  // A failure has been logged and handed to the failure handler when this returns.
  ExchangeResult Communicate(std::int32_t command);

  HidReport& OutputPacketBuffer() { return outputPacketBuffer_; }
  const HidReport& OutputPacketBuffer() const { return outputPacketBuffer_; }
  const HidReport& InputPacketBuffer() const { return inputPacketBuffer_; }

  // Try-out mode: every exchange succeeds at once and touches nothing.
  bool TryingFunctions() const { return tryingFunctions_; }
  void SetTryingFunctions(bool on) { tryingFunctions_ = on; }

 private:
  // Waits for a started half; a failure is logged and the pending I/O cancelled.
  ExchangeResult FinishHalf(IoStart started, DeviceHandle handle, std::string_view call, std::int32_t command);
  ExchangeResult Fail();
  void DumpReply(std::int32_t command) const;

  HidTransport& transport_;
  const DeviceTable& table_;
  const ProcessState& state_;
  const DebugLog& log_;
  ExchangeFailureHandler& failureHandler_;
  HidReport outputPacketBuffer_{};
  HidReport inputPacketBuffer_{};
  bool tryingFunctions_ = false;
};

}  // namespace tredlix
