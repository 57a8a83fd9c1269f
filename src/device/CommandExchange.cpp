/*
 * Carries out one command with the device as a write followed by a read, each started on the
 * transport and then waited for in FinishHalf. A failed write returns before any read is started.
 * The packet buffers are members reused by each call, so one exchange must end before the next
 * begins on the same object.
 */
#include "device/CommandExchange.h"

#include <algorithm>
#include <string>

namespace tredlix {

CommandExchange::CommandExchange(HidTransport& transport, const DeviceTable& table, const DebugLog& log)
    : transport_(transport), table_(table), log_(log) {}

DeviceResult<HidReport> CommandExchange::Exchange(DeviceSlot device, std::int32_t command,
                                                  const RequestArguments& arguments) {
  arguments.WriteInto(outputPacketBuffer_);
  // Set after WriteInto, so these two bytes win over whatever the arguments put there. Only the
  // low eight bits of the command are sent, 0x123 as 0x23, while errors and log lines keep the
  // full number.
  outputPacketBuffer_[0] = 0;
  outputPacketBuffer_[CommandByte] = static_cast<std::uint8_t>(command & 0xFF);

  const DeviceHandle writeHandle = table_.WriteHandle(device);
  if (const auto written =
          FinishHalf(transport_.StartWrite(writeHandle, outputPacketBuffer_), writeHandle, true, command);
      !written) {
    return Fail(ExchangeError{command, written.Error()});
  }
  inputPacketBuffer_[0] = 0;
  const DeviceHandle readHandle = table_.ReadHandle(device);
  if (const auto read = FinishHalf(transport_.StartRead(readHandle, inputPacketBuffer_), readHandle, false, command);
      !read) {
    return Fail(ExchangeError{command, read.Error()});
  }
  DumpReply(command);
  return inputPacketBuffer_;
}

Result<void, ExchangeFailure> CommandExchange::FinishHalf(IoStart started, DeviceHandle handle, bool write,
                                                          std::int32_t command) {
  // The log names the calls and results of the system the tool was first written for.
  const auto where = [&] {
    return std::string(write ? "WriteFile" : "ReadFile") + "(...) for Command " + std::to_string(command);
  };
  // Nothing was started in this case, so there is nothing to wait for or cancel.
  if (started.Status == IoStatus::Failed) {
    log_.WriteLog("Error at " + where() + " / ErrorStatus = " + std::to_string(started.ErrorCode));
    return Fail(write ? ExchangeFailure::WriteNotStarted : ExchangeFailure::ReadNotStarted);
  }
  const IoStatus waited = transport_.Wait(ExchangeHalfTimeoutMs);
  if (waited == IoStatus::Done) {
    return {};
  }
  // The transfer may still be pending on a packet buffer that the next exchange fills again, so it
  // is cancelled before returning.
  transport_.CancelIo(handle);
  const bool timedOut = waited == IoStatus::TimedOut;
  log_.WriteLog((timedOut ? "WAIT_TIMEOUT at " : "Undefined Error at ") + where());
  if (write) {
    return Fail(timedOut ? ExchangeFailure::WriteTimedOut : ExchangeFailure::WriteFailed);
  }
  return Fail(timedOut ? ExchangeFailure::ReadTimedOut : ExchangeFailure::ReadFailed);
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
  // The count comes from the device, so it is capped: a count of 255 still stops the loop at
  // ReportSize. The loop starts at the count byte, which puts the count itself in the log.
  const std::size_t end = std::min<std::size_t>(ReplyDataByte + inputPacketBuffer_[ReplyCountByte], ReportSize);
  for (std::size_t i = ReplyCountByte; i < end; ++i) {
    line += ' ';
    line += std::to_string(inputPacketBuffer_[i]);
  }
  log_.WriteLog(line);
}

}  // namespace tredlix
