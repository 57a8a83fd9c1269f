#pragma once

#include <csignal>

namespace tredlix {

// While at least one lives, every signal whose default action ends the process and that may
// safely be caught (CleanedUpSignals) first removes the files armed by the live objects, where
// the signal would end the process. Each object arms one path at a time; a few may live at once
// (one per file of a set written together), more wait for one to end.
class InterruptCleanup {
 public:
  InterruptCleanup();
  ~InterruptCleanup();
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;

  // The path must stay valid until Disarm.
  void Arm(const char* path);
  void Disarm();

  // Keeps those signals back from this thread, so that creating or renaming files and arming
  // or disarming them happen as one step for a signal sent to this thread.
  class Hold {
   public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    sigset_t previous_{};
  };

 private:
  int slot_ = -1;
};

// SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF,
// SIGXCPU, SIGXFSZ, SIGIO, SIGPWR, SIGSTKFLT and the real-time signals. Left out: SIGKILL and
// SIGSTOP, which cannot be caught, and the faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP,
// SIGSYS, SIGABRT), after which the process's memory, the armed paths included, is not to be trusted.
sigset_t CleanedUpSignals();

}  // namespace tredlix
