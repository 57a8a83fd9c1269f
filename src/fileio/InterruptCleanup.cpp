#include "fileio/InterruptCleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>

namespace tredlix {
namespace {

constexpr int Signals[3] = {SIGINT, SIGTERM, SIGHUP};

std::mutex& Turn() {
  static std::mutex turn;
  return turn;
}

std::atomic<const char*> armedPath{nullptr};

extern "C" void RemoveArmedFileAndEnd(int signal) {
  if (const char* path = armedPath.load()) ::unlink(path);
  // SA_RESETHAND has put the default action back; it ends the process once this handler returns.
  ::raise(signal);
}

sigset_t SignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : Signals) sigaddset(&set, signal);
  return set;
}

}  // namespace

InterruptCleanup::InterruptCleanup() : turn_(Turn()) {
  struct sigaction cleanup {};
  cleanup.sa_handler = RemoveArmedFileAndEnd;
  cleanup.sa_mask = SignalSet();
  cleanup.sa_flags = static_cast<int>(SA_RESETHAND);
  for (int i = 0; i < 3; ++i) {
    // A signal that is ignored or handled does not end the process: the owner of the file cleans up.
    if (sigaction(Signals[i], nullptr, &previous_[i]) == 0 && (previous_[i].sa_flags & SA_SIGINFO) == 0 &&
        previous_[i].sa_handler == SIG_DFL) {
      installed_[i] = sigaction(Signals[i], &cleanup, nullptr) == 0;
    }
  }
}

InterruptCleanup::~InterruptCleanup() {
  Disarm();
  for (int i = 0; i < 3; ++i) {
    if (installed_[i]) sigaction(Signals[i], &previous_[i], nullptr);
  }
}

void InterruptCleanup::Arm(const char* path) { armedPath.store(path); }

void InterruptCleanup::Disarm() { armedPath.store(nullptr); }

InterruptCleanup::Hold::Hold() {
  const sigset_t set = SignalSet();
  pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

InterruptCleanup::Hold::~Hold() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace tredlix
