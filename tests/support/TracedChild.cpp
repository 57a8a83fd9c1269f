/*
 * Runs a function in a forked child under ptrace and stops it at system call entries and exits.
 * The constructor brings the child to a first stop, and Next moves it from one stop to the next.
 * status_ stays negative until the child is known to have ended, and both Next and the destructor
 * go by that. Reading the child's memory or failing a call needs a stopped child, so it belongs
 * between two calls of Next. The free functions at the end sort entry stops by kind and find their
 * path arguments.
 */
#include "TracedChild.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <string>

namespace tredlix::testing {
namespace {

// With PTRACE_O_TRACESYSGOOD the kernel sets this extra bit at system call stops, so they report 5
// | 128 = 133 and cannot be confused with a real SIGTRAP.
constexpr int SystemCallStop = SIGTRAP | 0x80;

bool WaitFor(pid_t pid, int& waitStatus) {
  pid_t waited = -1;
  // A signal to the test process can interrupt the wait, which says nothing about the child, so
  // the wait is repeated.
  do {
    waited = waitpid(pid, &waitStatus, 0);
  } while (waited < 0 && errno == EINTR);
  return waited == pid;
}

// Follows the shell's convention: a child ended by SIGKILL (9) gives 137. Call it only for a child
// that has ended.
int StatusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  return 128 + WTERMSIG(waitStatus);
}

}  // namespace

TracedChild::TracedChild(const std::function<void()>& body) {
  pid_ = fork();
  if (pid_ == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    // Holds the child until the parent has set the tracing options, so that no call of the body
    // goes unseen.
    raise(SIGSTOP);
    body();
    // Reached only if the body returns. _exit skips the exit handlers and the stdio buffers that
    // the child inherited from the test process.
    _exit(127);
  }
  int waitStatus = 0;
  if (pid_ < 0 || !WaitFor(pid_, waitStatus) || !WIFSTOPPED(waitStatus)) {
    status_ = pid_ < 0 ? 127 : StatusOf(waitStatus);
    return;
  }
  // PTRACE_O_EXITKILL ends the child if the test process dies. PTRACE_O_TRACEEXEC makes a
  // successful exec an event stop, which Next passes over.
  if (ptrace(PTRACE_SETOPTIONS, pid_, nullptr,
             reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL)) != 0) {
    kill(pid_, SIGKILL);
    WaitFor(pid_, waitStatus);
    status_ = 126;
  }
}

TracedChild::~TracedChild() {
  if (pid_ > 0 && status_ < 0) {
    kill(pid_, SIGKILL);
    int waitStatus = 0;
    WaitFor(pid_, waitStatus);
  }
}

// The probe's _exit is itself a system call, so where tracing works Next returns its entry.
bool TracedChild::Available() {
  TracedChild probe([] { _exit(0); });
  return probe.status_ < 0 && probe.Next().has_value();
}

std::optional<SystemCall> TracedChild::Next() {
  int signal = 0;
  while (status_ < 0) {
    // The last argument is the signal to deliver on resuming; a signal caught at the previous stop
    // would be lost if it were not passed on here. For a released child this request fails, but
    // the wait below still reaps it, so Finish works after Release.
    ptrace(PTRACE_SYSCALL, pid_, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
    signal = 0;
    int waitStatus = 0;
    if (!WaitFor(pid_, waitStatus)) return std::nullopt;
    if (WIFEXITED(waitStatus) || WIFSIGNALED(waitStatus)) {
      status_ = StatusOf(waitStatus);
      return std::nullopt;
    }
    const int stopSignal = WSTOPSIG(waitStatus);
    if (stopSignal == SystemCallStop) {
      __ptrace_syscall_info info{};
      ptrace(PTRACE_GET_SYSCALL_INFO, pid_, reinterpret_cast<void*>(sizeof info), &info);
      SystemCall call;
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
        entered_ = static_cast<long>(info.entry.nr);
        call.Number = entered_;
        for (std::size_t i = 0; i < call.Arguments.size(); ++i) call.Arguments[i] = info.entry.args[i];
      } else {
        // The exit information carries no call number, so the one remembered at entry is used.
        // Arguments stay zero in an exit record.
        call.Number = entered_;
        call.Exit = true;
        call.Result = info.exit.rval;
        // FailCall has replaced the number, so the kernel ran nothing and the wanted result is
        // written now: for ENOSPC (28) the child sees -28. Resetting failWith_ limits this to one
        // call.
        if (failWith_ != 0) {
#if defined(__x86_64__)
          ptrace(PTRACE_POKEUSER, pid_, reinterpret_cast<void*>(offsetof(struct user, regs.rax)),
                 reinterpret_cast<void*>(static_cast<long>(-failWith_)));
#endif
          call.Result = -failWith_;
          failWith_ = 0;
        }
      }
      return call;
    }
    // Stops for exec events pass; any other signal goes on to the child.
    if (stopSignal != SIGTRAP) signal = stopSignal;
  }
  return std::nullopt;
}

void TracedChild::FailCall(int error) {
#if defined(__x86_64__)
  // System call number -1 does nothing and leaves the result to be set at the exit stop.
  ptrace(PTRACE_POKEUSER, pid_, reinterpret_cast<void*>(offsetof(struct user, regs.orig_rax)),
         reinterpret_cast<void*>(-1L));
  failWith_ = error;
#else
  static_cast<void>(error);
#endif
}

bool TracedChild::CanFailCalls() {
#if defined(__x86_64__)
  return Available();
#else
  return false;
#endif
}

// Reads the child's memory up to the first NUL. If it cannot be read, the text is empty.
std::string TracedChild::TextAt(std::uint64_t address) const {
  std::ifstream memory("/proc/" + std::to_string(pid_) + "/mem", std::ios::binary);
  memory.seekg(static_cast<std::streamoff>(address));
  std::string text;
  std::getline(memory, text, '\0');
  return text;
}

// An unknown descriptor gives an empty path instead of an exception.
std::filesystem::path TracedChild::PathOf(std::int64_t fd) const {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/" + std::to_string(pid_) + "/fd/" + std::to_string(fd), ignored);
}

void TracedChild::Release() { ptrace(PTRACE_DETACH, pid_, nullptr, nullptr); }

void TracedChild::SignalAndRelease(int signal) {
  // Sent before the detach, the signal is already pending when the child runs on; the other way
  // round, the child could make more calls first.
  kill(pid_, signal);
  Release();
}

int TracedChild::Finish() {
  while (Next()) {
  }
  return status_;
}

// openat takes a folder descriptor first, which moves the flags from argument 1 to argument 2. The
// #ifdef is needed because newer architectures have no plain open. Both flags must be set; O_CREAT
// alone does not count.
bool CreatesFileExclusively(const SystemCall& entry) {
  std::uint64_t flags = 0;
  if (entry.Number == SYS_openat) flags = entry.Arguments[2];
#ifdef SYS_open
  if (entry.Number == SYS_open) flags = entry.Arguments[1];
#endif
  return !entry.Exit && (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL);
}

bool SyncsFile(const SystemCall& entry) {
  return !entry.Exit && (entry.Number == SYS_fsync || entry.Number == SYS_fdatasync);
}

bool Renames(const SystemCall& entry) {
#ifdef SYS_rename
  if (entry.Number == SYS_rename) return !entry.Exit;
#endif
  return !entry.Exit && (entry.Number == SYS_renameat || entry.Number == SYS_renameat2);
}

bool Links(const SystemCall& entry) {
#ifdef SYS_link
  if (entry.Number == SYS_link) return !entry.Exit;
#endif
  return !entry.Exit && entry.Number == SYS_linkat;
}

bool Unlinks(const SystemCall& entry) {
#ifdef SYS_unlink
  if (entry.Number == SYS_unlink) return !entry.Exit;
#endif
  return !entry.Exit && entry.Number == SYS_unlinkat;
}

bool Writes(const SystemCall& entry) { return !entry.Exit && entry.Number == SYS_write; }

bool Locks(const SystemCall& entry) { return !entry.Exit && entry.Number == SYS_flock; }

namespace {

// rename, link and unlink take no folder descriptor before each path.
bool WithoutFolderArguments(const SystemCall& entry) {
#ifdef SYS_rename
  if (entry.Number == SYS_rename || entry.Number == SYS_link || entry.Number == SYS_unlink) return true;
#endif
  static_cast<void>(entry);
  return false;
}

}  // namespace

// rename(old, new) has its paths at 0 and 1, while renameat(folder, old, folder, new) has them at
// 1 and 3.
std::uint64_t FirstPathArgument(const SystemCall& entry) {
  return entry.Arguments[WithoutFolderArguments(entry) ? 0 : 1];
}

std::uint64_t SecondPathArgument(const SystemCall& entry) {
  return entry.Arguments[WithoutFolderArguments(entry) ? 1 : 3];
}

}  // namespace tredlix::testing
