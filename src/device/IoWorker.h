#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tredlix {

struct IoCompletion {
  int Result = 0;  // what the hidapi call returned
  int ErrorCode = 0;
  std::string ErrorText;
  std::array<std::uint8_t, 16> Data{};
};

// One thread that runs a handle's blocking I/O calls one at a time, so that the
// caller can stop waiting for a call the kernel holds on to.
class IoWorker {
 public:
  using Job = std::function<IoCompletion()>;

  IoWorker();
  // Waits for a running job to return.
  ~IoWorker();
  IoWorker(const IoWorker&) = delete;
  IoWorker& operator=(const IoWorker&) = delete;

  // clang-format 14 misreads an attribute on an enum.

  // clang-format off
  enum class [[nodiscard]] JobStart { Started, Busy };
  // clang-format on
  // Busy while an earlier job has not returned yet.
  JobStart Start(Job job);
  // The completion, or nothing when the job is still running after `timeout`.
  std::optional<IoCompletion> WaitFor(std::chrono::milliseconds timeout);
  // The running job's completion will be dropped when it returns.
  void Abandon();
  bool Idle();

 private:
  enum class Phase { Idle, Queued, Running, Done };
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::atomic<Phase> phase_ = Phase::Idle;  // read without the mutex while waiting briefly
  bool abandoned_ = false;
  bool stopping_ = false;
  Job job_;
  IoCompletion completion_;
  std::thread thread_;
};

}  // namespace tredlix
