#include "device/CommandExchange.h"

#include <algorithm>
#include <string>

namespace tredlix {
CommandExchange::CommandExchange(HidTransport& transport, const DeviceTable& table, const ProcessState& state,
                                 const DebugLog& log, ExchangeFailureHandler& failureHandler)
    : transport_(transport), table_(table), state_(state), log_(log), failureHandler_(failureHandler) {}

bool CommandExchange::Communicate(std::int32_t CommunicationCommand, bool MessageOn) {
  if (TryingFunctions_) {
    return false;
  }
  OutputPacketBuffer_[0] = 0;
  OutputPacketBuffer_[CommandByte] = static_cast<std::uint8_t>(CommunicationCommand & 0xFF);

  const DeviceHandle writeHandle = table_.WriteHandle(state_.SelectedTredlix);
  if (HalfFailed(transport_.StartWrite(writeHandle, OutputPacketBuffer_), writeHandle, "WriteFile", CommunicationCommand)) {
    return Fail(MessageOn);
  }
  InputPacketBuffer_[0] = 0;
  const DeviceHandle readHandle = table_.ReadHandle(state_.SelectedTredlix);
  if (HalfFailed(transport_.StartRead(readHandle, InputPacketBuffer_), readHandle, "ReadFile", CommunicationCommand)) {
    return Fail(MessageOn);
  }
  DumpReply(CommunicationCommand);
  return false;
}

bool CommandExchange::HalfFailed(std::uint32_t startError, DeviceHandle handle, std::string_view call,
                                 std::int32_t CommunicationCommand) {
  const auto where = [&] { return std::string(call) + "(...) for Command " + std::to_string(CommunicationCommand); };
  if (startError != ErrorSuccess && startError != ErrorIoPending) {
    log_.WriteLog("Error at " + where() + " / ErrorStatus = " + std::to_string(startError));
    return true;
  }
  const std::uint32_t waited = transport_.Wait(ExchangeHalfTimeoutMs);
  if (waited == WaitObject0) {
    return false;
  }
  transport_.CancelIo(handle);
  log_.WriteLog((waited == WaitTimeout ? "WAIT_TIMEOUT at " : "Undefined Error at ") + where());
  return true;
}

bool CommandExchange::Fail(bool MessageOn) {
  if (MessageOn) {
    failureHandler_.ShowCommunicationError();
  }
  failureHandler_.CloseSettingForms();
  return true;
}

void CommandExchange::DumpReply(std::int32_t CommunicationCommand) const {
  if (!log_.DebugLogNeeded()) {
    return;
  }
  if (CommunicationCommand == CommandReadPedalState && InputPacketBuffer_[ReplyDataByte] == 0) {
    return;  // the 10 ms poll would flood the log with idle replies
  }
  std::string line = "DeviceReply = ";
  line += std::to_string(InputPacketBuffer_[CommandByte]);
  const std::size_t end = std::min<std::size_t>(ReplyDataByte + InputPacketBuffer_[ReplyCountByte], ReportSize);
  for (std::size_t i = ReplyCountByte; i < end; ++i) {
    line += ' ';
    line += std::to_string(InputPacketBuffer_[i]);
  }
  log_.WriteLog(line);
}

}  // namespace tredlix
