/*
 * Forks the test program to get a second process of the same name without starting another
 * executable.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Namesake.h"

namespace tredlix::testing {
namespace {

class ForkedNamesake final : public Namesake {
 public:
  ForkedNamesake() : pid_(fork()) {
    if (pid_ == 0) {
      // The child must never return into the test code; the loop covers a signal handler that ends
      // one pause.
      for (;;) pause();
    }
  }
  ~ForkedNamesake() override {
    // Zero or a negative number would make kill address a whole group of processes.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    // Collecting the child removes its process entry, so later counts do not find it.
    waitpid(pid_, &status, 0);
  }
  ForkedNamesake(const ForkedNamesake&) = delete;
  ForkedNamesake& operator=(const ForkedNamesake&) = delete;

  bool Started() const override { return pid_ > 0; }

 private:
  pid_t pid_;
};

}  // namespace

std::unique_ptr<Namesake> StartNamesake() { return std::make_unique<ForkedNamesake>(); }

}  // namespace tredlix::testing
