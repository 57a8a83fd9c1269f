#include "fileio/InterruptCleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace tredlix {
namespace {

// Enough for the files of a whole backup at once.
constexpr int Slots = 8;

std::atomic<const char*> armedPaths[Slots];

struct Registry {
  std::mutex Mutex;
  std::condition_variable SlotFreed;
  bool Used[Slots]{};
  int Users = 0;
  struct sigaction Previous[NSIG] {};
  bool Installed[NSIG]{};
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

extern "C" void RemoveArmedFilesAndEnd(int signal) {
  for (const auto& armed : armedPaths) {
    if (const char* path = armed.load()) ::unlink(path);
  }
  // SA_RESETHAND has put the default action back; it ends the process once this handler returns.
  ::raise(signal);
}

bool HasDefaultAction(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

void InstallHandlers(Registry& registry) {
  struct sigaction cleanup {};
  cleanup.sa_handler = RemoveArmedFilesAndEnd;
  cleanup.sa_mask = CleanedUpSignals();
  cleanup.sa_flags = static_cast<int>(SA_RESETHAND);  // the flag is the sign bit
  for (int signal = 1; signal < NSIG; ++signal) {
    if (sigismember(&cleanup.sa_mask, signal) != 1) continue;
    // A signal that is ignored or handled does not end the process: the owner of the file cleans up.
    if (sigaction(signal, nullptr, &registry.Previous[signal]) == 0 && HasDefaultAction(registry.Previous[signal])) {
      registry.Installed[signal] = sigaction(signal, &cleanup, nullptr) == 0;
    }
  }
}

void RestoreHandlers(Registry& registry) {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (registry.Installed[signal]) sigaction(signal, &registry.Previous[signal], nullptr);
    registry.Installed[signal] = false;
  }
}

}  // namespace

sigset_t CleanedUpSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF,
                           SIGXCPU, SIGXFSZ, SIGIO}) {
    sigaddset(&set, signal);
  }
#ifdef SIGPWR
  sigaddset(&set, SIGPWR);
#endif
#ifdef SIGSTKFLT
  sigaddset(&set, SIGSTKFLT);
#endif
#ifdef SIGRTMIN
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaddset(&set, signal);
#endif
  return set;
}

InterruptCleanup::InterruptCleanup() {
  Registry& registry = TheRegistry();
  std::unique_lock lock(registry.Mutex);
  for (;;) {
    for (int slot = 0; slot < Slots; ++slot) {
      if (registry.Used[slot]) continue;
      registry.Used[slot] = true;
      slot_ = slot;
      if (registry.Users++ == 0) InstallHandlers(registry);
      return;
    }
    registry.SlotFreed.wait(lock);
  }
}

InterruptCleanup::~InterruptCleanup() {
  Disarm();
  Registry& registry = TheRegistry();
  {
    const std::lock_guard lock(registry.Mutex);
    registry.Used[slot_] = false;
    if (--registry.Users == 0) RestoreHandlers(registry);
  }
  registry.SlotFreed.notify_one();
}

void InterruptCleanup::Arm(const char* path) { armedPaths[slot_].store(path); }

void InterruptCleanup::Disarm() { armedPaths[slot_].store(nullptr); }

InterruptCleanup::Hold::Hold() {
  const sigset_t set = CleanedUpSignals();
  pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

InterruptCleanup::Hold::~Hold() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace tredlix
