#pragma once

#include <csignal>
#include <mutex>

namespace tredlix {

// While it lives, SIGINT, SIGTERM and SIGHUP, where they would end the process, first
// remove the file named by Arm. One at a time per process: a second one waits.
class InterruptCleanup {
 public:
  InterruptCleanup();
  ~InterruptCleanup();
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;

  // The path must stay valid until Disarm.
  void Arm(const char* path);
  void Disarm();

  // Keeps the three signals back from this thread, so that creating or renaming a file
  // and arming or disarming happen as one step for a signal sent to this thread.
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
  std::unique_lock<std::mutex> turn_;
  struct sigaction previous_[3]{};
  bool installed_[3]{};
};

}  // namespace tredlix
