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

// The one device exchange: one output report with a command, one input report back,
// with the selected slot's handles. Owns the two report buffers, which are never cleared.
class CommandExchange {
 public:
  CommandExchange(HidTransport& transport, const DeviceTable& table, const ProcessState& state,
                  const DebugLog& log, ExchangeFailureHandler& failureHandler);

  // True when the exchange failed; the failure has then been logged and reported.
  bool Communicate(std::int32_t CommunicationCommand, bool MessageOn);

  HidReport& OutputPacketBuffer() { return OutputPacketBuffer_; }
  const HidReport& OutputPacketBuffer() const { return OutputPacketBuffer_; }
  const HidReport& InputPacketBuffer() const { return InputPacketBuffer_; }

  // Try-out mode: every exchange succeeds at once and touches nothing.
  bool TryingFunctions() const { return TryingFunctions_; }
  void SetTryingFunctions(bool on) { TryingFunctions_ = on; }

 private:
  // Waits for a started half; true (logged, pending I/O cancelled) when it failed.
  bool HalfFailed(std::uint32_t startError, DeviceHandle handle, std::string_view call,
                  std::int32_t CommunicationCommand);
  bool Fail(bool MessageOn);
  void DumpReply(std::int32_t CommunicationCommand) const;

  HidTransport& transport_;
  const DeviceTable& table_;
  const ProcessState& state_;
  const DebugLog& log_;
  ExchangeFailureHandler& failureHandler_;
  HidReport OutputPacketBuffer_{};
  HidReport InputPacketBuffer_{};
  bool TryingFunctions_ = false;
};

}  // namespace tredlix
