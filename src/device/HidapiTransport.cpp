/*
 * Runs report reads and writes on the handle's worker thread and collects their results later.
 * StartWrite or StartRead queues a job and records it in pending_; Wait fetches the worker's
 * completion and maps it to a status, and CancelIo gives the operation up. One pending_ serves all
 * handles, so a new start replaces the record of the previous one and Wait follows only the
 * latest.
 */
#include "device/HidapiTransport.h"

#include <algorithm>
#include <cerrno>

namespace tredlix {
namespace {

// Byte 0 of a HidReport is the report ID, the rest is payload. The read job fills
// IoCompletion::Data with up to this many bytes, so it must not exceed that array's 16.
constexpr std::size_t PayloadSize = ReportSize - 1;
// The kernel keeps at most 64 input reports per open handle.
constexpr int MaxStaleReports = 64;

}  // namespace

HidapiTransport::HidapiTransport(HidApi& api, const DebugLog& log) : api_(api), log_(log) {}

HidapiTransport::~HidapiTransport() = default;

OpenResult HidapiTransport::Open(const std::string& path, OpenAccess access) {
  HidApiOpen opened = api_.Open(path);
  if (!opened.Device) {
    log_.WriteLog("hid_open_path(" + path + ") failed: " + opened.ErrorText);
    const auto code = static_cast<std::uint32_t>(opened.ErrorCode);
    return {InvalidDeviceHandle, code, opened.ErrorCode == EACCES || opened.ErrorCode == EPERM};
  }
  const DeviceHandle handle = nextHandle_++;
  handles_.emplace(handle, Handle{path, access, std::move(opened.Device), std::make_unique<IoWorker>()});
  return {handle, 0, false};
}

void HidapiTransport::Close(DeviceHandle handle) {
  if (pending_ && pending_->Handle == handle) {
    pending_.reset();
  }
  // Blocks until a running job has returned: Worker is declared after Device, so it is destroyed
  // first and joins its thread before the hid_device is closed.
  handles_.erase(handle);
}

HidapiTransport::Handle* HidapiTransport::Find(DeviceHandle handle) {
  const auto found = handles_.find(handle);
  return found == handles_.end() ? nullptr : &found->second;
}

IoStart HidapiTransport::StartWrite(DeviceHandle handle, const HidReport& report) {
  Handle* const entry = Find(handle);
  if (entry == nullptr || entry->Access != OpenAccess::Write) {
    return {IoStatus::Failed, EBADF};
  }
  // An input report left over from an earlier exchange would be taken for the answer to this
  // command, so the queues are emptied before the write is queued.
  DrainInput(entry->Path);
  HidApiDevice* const device = entry->Device.get();
  // The report is captured by value because an abandoned write can outlast the caller's buffer.
  const IoWorker::JobStart started = entry->Worker->Start([device, report] {
    IoCompletion completion;
    completion.Result = device->Write(report.data(), report.size(), completion.ErrorCode);
    if (completion.Result < 0) {
      completion.ErrorText = device->ErrorText();
    }
    return completion;
  });
  if (started == IoWorker::JobStart::Busy) {
    return {IoStatus::Failed, EBUSY};  // an abandoned write has not come back from the kernel yet
  }
  pending_ = Pending{handle, nullptr};
  return {IoStatus::Pending};
}

IoStart HidapiTransport::StartRead(DeviceHandle handle, HidReport& report) {
  Handle* const entry = Find(handle);
  if (entry == nullptr || entry->Access != OpenAccess::Read) {
    return {IoStatus::Failed, EBADF};
  }
  HidApiDevice* const device = entry->Device.get();
  // Reads into the job's own completion, not the caller's report, which may be gone by the time an
  // abandoned read returns; Wait copies the bytes over.
  const IoWorker::JobStart started = entry->Worker->Start([device] {
    IoCompletion completion;
    completion.Result = device->ReadTimeout(completion.Data.data(), PayloadSize,
                                            static_cast<int>(ExchangeHalfTimeoutMs), completion.ErrorCode);
    if (completion.Result < 0) {
      completion.ErrorText = device->ErrorText();
    }
    return completion;
  });
  if (started == IoWorker::JobStart::Busy) {
    return {IoStatus::Failed, EBUSY};
  }
  // The caller's report has to stay alive until Wait has finished the read or it is cancelled.
  pending_ = Pending{handle, &report};
  return {IoStatus::Pending};
}

IoStatus HidapiTransport::Wait(std::uint32_t milliseconds) {
  if (!pending_) {
    return IoStatus::Failed;
  }
  Handle* const entry = Find(pending_->Handle);
  if (entry == nullptr) {
    pending_.reset();
    return IoStatus::Failed;
  }
  std::optional<IoCompletion> completion = entry->Worker->WaitFor(std::chrono::milliseconds(milliseconds));
  if (!completion) {
    return IoStatus::TimedOut;  // still pending until cancelled
  }
  HidReport* const readInto = pending_->ReadInto;
  pending_.reset();
  if (completion->Result < 0) {
    LogFailure(*entry, readInto == nullptr ? "hid_write" : "hid_read_timeout", *completion);
    return IoStatus::Failed;
  }
  if (readInto == nullptr) {
    return IoStatus::Done;
  }
  // Zero means hid_read_timeout itself ran out of time. Unlike the time-out above, the operation
  // is already over and pending_ is empty.
  if (completion->Result == 0) {
    return IoStatus::TimedOut;
  }
  // hidapi hands over the payload without the report ID.
  const auto received = std::min<std::size_t>(static_cast<std::size_t>(completion->Result), PayloadSize);
  // With 3 bytes received, byte 0 stays 0, bytes 1 to 3 hold the data and the rest is zero.
  readInto->fill(0);
  std::copy_n(completion->Data.begin(), received, readInto->begin() + 1);
  return IoStatus::Done;
}

// Does not interrupt a call that is already running: its completion is dropped when it returns,
// and until then new I/O on this handle fails with EBUSY.
void HidapiTransport::CancelIo(DeviceHandle handle) {
  if (Handle* const entry = Find(handle)) {
    entry->Worker->Abandon();
  }
  if (pending_ && pending_->Handle == handle) {
    pending_.reset();
  }
}

void HidapiTransport::DrainInput(const std::string& path) {
  for (auto& [id, entry] : handles_) {
    // A handle whose worker is busy is skipped, since its thread may be reading from the same
    // hid_device.
    if (entry.Path != path || entry.Access != OpenAccess::Read || !entry.Worker->Idle()) {
      continue;
    }
    std::array<std::uint8_t, PayloadSize> stale{};
    int errorCode = 0;
    int drained = 0;
    // A time-out of 0 returns at once. The loop ends on an empty queue, on an error or at the
    // limit, so a device that keeps sending cannot hold up the write.
    while (drained < MaxStaleReports && entry.Device->ReadTimeout(stale.data(), stale.size(), 0, errorCode) > 0) {
      ++drained;
    }
  }
}

void HidapiTransport::LogFailure(const Handle& handle, const char* call, const IoCompletion& completion) const {
  log_.WriteLog(std::string(call) + " on " + handle.Path + " failed: " + completion.ErrorText +
                " / errno = " + std::to_string(completion.ErrorCode));
}

}  // namespace tredlix
