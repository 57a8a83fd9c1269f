#include "device/IoWorker.h"

#include <algorithm>

namespace tredlix {
namespace {

constexpr std::chrono::microseconds SpinLimit{20};
// Jobs closer together than this belong to one run.
constexpr std::chrono::microseconds RunGap{200};

template <typename Condition>
void SpinWhile(const Condition& condition, std::chrono::microseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (condition() && std::chrono::steady_clock::now() < end) {
    std::this_thread::yield();
  }
}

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
  bool inRun = false;
  for (;;) {
    // Exchanges come in runs (a device's pedals are read one after another): within a run the
    // next job is queued within microseconds and is taken without the round trip through a
    // sleep. A lone job, such as the 10 ms pedal poll, costs no spinning.
    const auto idleSince = std::chrono::steady_clock::now();
    if (inRun) {
      lock.unlock();
      SpinWhile([this] { return phase_ != Phase::Queued; }, SpinLimit);
      lock.lock();
    }
    changed_.wait(lock, [this] { return stopping_ || phase_ == Phase::Queued; });
    inRun = std::chrono::steady_clock::now() - idleSince < RunGap;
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

IoWorker::JobStart IoWorker::Start(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (phase_ == Phase::Queued || phase_ == Phase::Running) {
      return JobStart::Busy;
    }
    job_ = std::move(job);
    abandoned_ = false;
    phase_ = Phase::Queued;
  }
  changed_.notify_all();
  return JobStart::Started;
}

std::optional<IoCompletion> IoWorker::WaitFor(std::chrono::milliseconds timeout) {
  // A device that answers at once does so within microseconds: waiting for that without sleeping
  // saves the caller the scheduler's round trip through a sleep and a wake-up.
  SpinWhile([this] { return phase_ != Phase::Done; }, std::min<std::chrono::microseconds>(timeout, SpinLimit));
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
