/*
 * Installs a signal handler that unlinks the armed paths and then lets the signal end the process.
 * InstallHandlers saves the earlier actions for RestoreHandlers, and Hold blocks the same set of
 * signals in the calling thread.
 */
#include <pthread.h>
#include <unistd.h>

#include "fileio/InterruptCleanup.h"
#include "fileio/InterruptHandlers.h"

namespace tredlix {
namespace {

struct Handlers {
  struct sigaction Previous[NSIG] {};
  bool Installed[NSIG]{};
};

Handlers& TheHandlers() {
  static Handlers handlers;
  return handlers;
}

// Keeps to what a signal handler may do: atomic loads, unlink and raise, with no locks or
// allocation.
extern "C" void RemoveArmedFilesAndEnd(int signal) {
  for (const auto& armed : interrupt::ArmedPaths) {
    if (const char* path = armed.load()) ::unlink(path);
  }
  // SA_RESETHAND has put the default action back; it ends the process once this handler returns.
  ::raise(signal);
}

bool HasDefaultAction(const struct sigaction& action) {
  // The flag is tested first because sa_handler holds the action only without SA_SIGINFO.
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

}  // namespace

void interrupt::InstallHandlers() {
  Handlers& handlers = TheHandlers();
  struct sigaction cleanup {};
  cleanup.sa_handler = RemoveArmedFilesAndEnd;
  // Serves twice: it blocks the other clean-up signals while the handler runs, and it is the set
  // the loop below goes through.
  cleanup.sa_mask = CleanedUpSignals();
  cleanup.sa_flags = static_cast<int>(SA_RESETHAND);  // the flag is the sign bit
  for (int signal = 1; signal < NSIG; ++signal) {
    if (sigismember(&cleanup.sa_mask, signal) != 1) continue;
    // A signal that is ignored or handled does not end the process: the owner of the file cleans up.
    if (sigaction(signal, nullptr, &handlers.Previous[signal]) == 0 && HasDefaultAction(handlers.Previous[signal])) {
      handlers.Installed[signal] = sigaction(signal, &cleanup, nullptr) == 0;
    }
  }
}

void interrupt::RestoreHandlers() {
  Handlers& handlers = TheHandlers();
  for (int signal = 1; signal < NSIG; ++signal) {
    // Signals left alone at installation are skipped, so their owners' actions are not
    // overwritten.
    if (handlers.Installed[signal]) sigaction(signal, &handlers.Previous[signal], nullptr);
    handlers.Installed[signal] = false;
  }
}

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
  // A loop, since SIGRTMIN and SIGRTMAX need not be compile-time constants.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaddset(&set, signal);
#endif
  return set;
}

InterruptCleanup::Hold::Hold() {
  const sigset_t set = CleanedUpSignals();
  pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

// Restores the saved mask instead of unblocking, so an inner Hold leaves the signals blocked for
// the outer one.
InterruptCleanup::Hold::~Hold() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace tredlix
