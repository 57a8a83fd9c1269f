#include "device/IoWorker.h"

#include <algorithm>

namespace tredlix {
namespace {

constexpr std::chrono::microseconds SpinLimit{20};

}  // namespace

IoWorker::IoWorker() : thread_([this] { Run(); }) {}

IoWorker::~IoWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void IoWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || phase_ == Phase::Queued; });
    if (stopping_) {
      return;
    }
    phase_ = Phase::Running;
    Job job = std::move(job_);
    lock.unlock();
    IoCompletion completion = job();
    lock.lock();
    if (abandoned_) {
      abandoned_ = false;
      phase_ = Phase::Idle;
    } else {
      completion_ = std::move(completion);
      phase_ = Phase::Done;
    }
    // Woken after the unlock, the waiting caller does not block again on the mutex.
    lock.unlock();
    changed_.notify_all();
    lock.lock();
  }
}

bool IoWorker::Start(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (phase_ == Phase::Queued || phase_ == Phase::Running) {
      return false;
    }
    job_ = std::move(job);
    abandoned_ = false;
    phase_ = Phase::Queued;
  }
  changed_.notify_all();
  return true;
}

std::optional<IoCompletion> IoWorker::WaitFor(std::chrono::milliseconds timeout) {
  // A device that answers at once does so within microseconds: waiting for that without sleeping
  // saves the caller the scheduler's round trip through a sleep and a wake-up.
  const auto spinEnd = std::chrono::steady_clock::now() + std::min<std::chrono::microseconds>(timeout, SpinLimit);
  while (phase_ != Phase::Done && std::chrono::steady_clock::now() < spinEnd) {
    std::this_thread::yield();
  }
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, timeout, [this] { return phase_ == Phase::Done; })) {
    return std::nullopt;
  }
  phase_ = Phase::Idle;
  return std::move(completion_);
}

void IoWorker::Abandon() {
  std::lock_guard lock(mutex_);
  switch (phase_) {
    case Phase::Queued:
    case Phase::Done:
      job_ = nullptr;
      phase_ = Phase::Idle;
      break;
    case Phase::Running:
      abandoned_ = true;
      break;
    case Phase::Idle:
      break;
  }
}

bool IoWorker::Idle() {
  std::lock_guard lock(mutex_);
  return phase_ == Phase::Idle || phase_ == Phase::Done;
}

}  // namespace tredlix
