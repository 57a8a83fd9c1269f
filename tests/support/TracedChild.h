#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace tredlix::testing {

// One system call of a traced child: its entry with the arguments, or its exit with the result.
struct SystemCall {
  long Number = -1;
  std::array<std::uint64_t, 6> Arguments{};
  bool Exit = false;
  std::int64_t Result = 0;  // on exit: the return value, or -errno
};

// A child process that stops at every system call, for tests that must act at an exact point
// of a run (signal it right after a file was created) or check the order of calls (sync
// before rename). Linux only; Available() says whether this system lets a process trace its child.
class TracedChild {
 public:
  // Forks; the child runs `body` (which ends with exec or _exit) under tracing.
  explicit TracedChild(const std::function<void()>& body);
  // Kills and reaps a child that is still there.
  ~TracedChild();
  TracedChild(const TracedChild&) = delete;
  TracedChild& operator=(const TracedChild&) = delete;

  static bool Available();

  // Lets the child run to its next system call entry or exit; nothing once it has ended.
  std::optional<SystemCall> Next();
  // What a file descriptor of the stopped child refers to.
  std::filesystem::path PathOf(std::int64_t fd) const;
  // Sends the signal, then lets the child run on untraced.
  void SignalAndRelease(int signal);
  // Runs the child to its end: the exit status, or 128 + the signal that ended it.
  int Finish();

 private:
  pid_t pid_ = -1;
  int status_ = -1;  // exit status once the child has ended
  long entered_ = -1;
};

// The calls the tests look for, on entry, whatever this architecture numbers them.
bool CreatesFileExclusively(const SystemCall& entry);  // open or openat with O_CREAT | O_EXCL
bool SyncsFile(const SystemCall& entry);               // fsync or fdatasync
bool Renames(const SystemCall& entry);

}  // namespace tredlix::testing
