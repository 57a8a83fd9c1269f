#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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
  // At a system call's entry: the call is skipped and returns -error to the child, as a kernel
  // refusing it would. CanFailCalls() says whether this architecture is supported.
  void FailCall(int error);
  static bool CanFailCalls();
  // The text at an address of the stopped child: a path argument.
  std::string TextAt(std::uint64_t address) const;
  // What a file descriptor of the stopped child refers to.
  std::filesystem::path PathOf(std::int64_t fd) const;
  // Lets the child run on untraced.
  void Release();
  // Sends the signal, then lets the child run on untraced.
  void SignalAndRelease(int signal);
  // Runs the child to its end: the exit status, or 128 + the signal that ended it.
  int Finish();

 private:
  pid_t pid_ = -1;
  int status_ = -1;  // exit status once the child has ended
  long entered_ = -1;
  int failWith_ = 0;  // the error the call entered returns
};

// The calls the tests look for, on entry, whatever this architecture numbers them.
bool CreatesFileExclusively(const SystemCall& entry);  // open or openat with O_CREAT | O_EXCL
bool SyncsFile(const SystemCall& entry);               // fsync or fdatasync
bool Renames(const SystemCall& entry);
bool Links(const SystemCall& entry);    // link or linkat
bool Unlinks(const SystemCall& entry);  // unlink or unlinkat
bool Writes(const SystemCall& entry);
bool Locks(const SystemCall& entry);  // flock
// The address of the path a rename, link or unlink takes first (the one an unlink removes), and
// of the new path of a rename or link, whichever form of the call was made.
std::uint64_t FirstPathArgument(const SystemCall& entry);
std::uint64_t SecondPathArgument(const SystemCall& entry);

}  // namespace tredlix::testing
