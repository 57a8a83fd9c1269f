#pragma once

#include <filesystem>

#ifndef _WIN32
#include <csignal>
#endif

namespace tredlix {

// While at least one lives, every interruption that would end the process first removes the files
// armed by the live objects: on POSIX each signal whose default action ends the process and that
// may safely be caught (CleanedUpSignals); on Windows Ctrl+C, Ctrl+Break and the closing of the
// console (the system tells of a logoff or a shutdown only to services: what those leave behind,
// RemoveAbandonedTemporaryFiles removes). Each object arms one path at a time; a few may live at once
// (one per file of a set written together), more wait for one to end.
class InterruptCleanup {
 public:
  InterruptCleanup();
  ~InterruptCleanup();
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;

  // The path must stay valid until Disarm.
  void Arm(const std::filesystem::path::value_type* path);
  void Disarm();

  // Keeps those interruptions back, so that creating or renaming files and arming or disarming
  // them happen as one step for them (on POSIX for a signal sent to this thread). Holds nest.
  class Hold {
   public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

#ifndef _WIN32
   private:
    sigset_t previous_{};
#endif
  };

 private:
  int slot_ = -1;
};

#ifndef _WIN32
// SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF,
// SIGXCPU, SIGXFSZ, SIGIO, SIGPWR, SIGSTKFLT and the real-time signals. Left out: SIGKILL and
// SIGSTOP, which cannot be caught, and the faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP,
// SIGSYS, SIGABRT), after which the process's memory, the armed paths included, is not to be trusted.
sigset_t CleanedUpSignals();
#endif

}  // namespace tredlix
