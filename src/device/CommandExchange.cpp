#include "device/CommandExchange.h"

#include <algorithm>
#include <string>

namespace tredlix {
CommandExchange::CommandExchange(HidTransport& transport, const DeviceTable& table, const ProcessState& state,
                                 const DebugLog& log, ExchangeFailureHandler& failureHandler)
    : transport_(transport), table_(table), state_(state), log_(log), failureHandler_(failureHandler) {}

ExchangeResult CommandExchange::Communicate(std::int32_t command) {
  if (tryingFunctions_) {
    return ExchangeResult::Ok;
  }
  outputPacketBuffer_[0] = 0;
  outputPacketBuffer_[CommandByte] = static_cast<std::uint8_t>(command & 0xFF);

  const DeviceHandle writeHandle = table_.WriteHandle(state_.SelectedTredlix);
  if (FinishHalf(transport_.StartWrite(writeHandle, outputPacketBuffer_), writeHandle, "WriteFile", command) ==
      ExchangeResult::Failed) {
    return Fail();
  }
  inputPacketBuffer_[0] = 0;
  const DeviceHandle readHandle = table_.ReadHandle(state_.SelectedTredlix);
  if (FinishHalf(transport_.StartRead(readHandle, inputPacketBuffer_), readHandle, "ReadFile", command) ==
      ExchangeResult::Failed) {
    return Fail();
  }
  DumpReply(command);
  return ExchangeResult::Ok;
}

ExchangeResult CommandExchange::FinishHalf(IoStart started, DeviceHandle handle, std::string_view call,
                                           std::int32_t command) {
  // The log names the calls and results of the system the tool was first written for.
  const auto where = [&] { return std::string(call) + "(...) for Command " + std::to_string(command); };
  if (started.Status == IoStatus::Failed) {
    log_.WriteLog("Error at " + where() + " / ErrorStatus = " + std::to_string(started.ErrorCode));
    return ExchangeResult::Failed;
  }
  const IoStatus waited = transport_.Wait(ExchangeHalfTimeoutMs);
  if (waited == IoStatus::Done) {
    return ExchangeResult::Ok;
  }
  transport_.CancelIo(handle);
  log_.WriteLog((waited == IoStatus::TimedOut ? "WAIT_TIMEOUT at " : "Undefined Error at ") + where());
  return ExchangeResult::Failed;
}

ExchangeResult CommandExchange::Fail() {
  failureHandler_.ShowCommunicationError();
  failureHandler_.CloseSettingForms();
  return ExchangeResult::Failed;
}

void CommandExchange::DumpReply(std::int32_t command) const {
  if (!log_.DebugLogNeeded()) {
    return;
  }
  if (command == CommandReadPedalState && inputPacketBuffer_[ReplyDataByte] == 0) {
    return;  // the 10 ms poll would flood the log with idle replies
  }
  std::string line = "DeviceReply = ";
  line += std::to_string(inputPacketBuffer_[CommandByte]);
  const std::size_t end = std::min<std::size_t>(ReplyDataByte + inputPacketBuffer_[ReplyCountByte], ReportSize);
  for (std::size_t i = ReplyCountByte; i < end; ++i) {
    line += ' ';
    line += std::to_string(inputPacketBuffer_[i]);
  }
  log_.WriteLog(line);
}

}  // namespace tredlix
