#pragma once

#ifndef _WIN32
#include <sys/types.h>
#endif

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TracedChild.h"

namespace tredlix::cli::testing {

struct ProgramResult {
  int ExitCode = -1;  // 128 + signal number when a signal ended it
  std::string Out;
  std::string Err;
};

using Environment = std::map<std::string, std::string>;

// Runs in the child just before the program starts, its streams and folder already set up:
// async-signal-safe calls only (setrlimit, signal, open, dup2). POSIX only: Windows starts a
// program without a copy of the parent in between.
using ChildSetup = std::function<void()>;

// Takes a run's standard output and error. Linux: through pipes, so that a file size limit set
// for the program cannot cut them, whatever the length of the paths they hold. Windows: through
// files in the run's folder (`folder`, unused on Linux), read and removed at the end.
class CapturedOutput {
 public:
  explicit CapturedOutput(const std::filesystem::path& folder);
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;
#ifdef _WIN32
  const std::filesystem::path& OutPath() const { return outPath_; }
  const std::filesystem::path& ErrPath() const { return errPath_; }
#else
  // The ends the program writes to.
  int OutFd() const { return out_[1]; }
  int ErrFd() const { return err_[1]; }
  // Reads both until the program has closed them: before it is waited for, so that it never
  // waits for room in a full pipe.
  void ReadUntilClosed();
#endif
  // In the parent, once the child has them.
  void CloseOwnCopies();
  ProgramResult Result(int exitCode);

 private:
#ifdef _WIN32
  std::filesystem::path outPath_;
  std::filesystem::path errPath_;
#else
  int out_[2] = {-1, -1};
  int err_[2] = {-1, -1};
  std::string outText_;
  std::string errText_;
#endif
};

// The built tredlixctl, started in `folder` with stdin from /dev/null; several may run at once.
class StartedProgram {
 public:
  StartedProgram(const std::vector<std::string>& arguments, const Environment& environment,
                 const std::filesystem::path& folder, const ChildSetup& setup = {});
  // Waits for the program to end.
  ProgramResult Finish();

 private:
  CapturedOutput output_;
#ifdef _WIN32
  void* pid_;  // the process handle
#else
  pid_t pid_;
#endif
};

// Starts the program and waits for it.
ProgramResult RunTredlixctl(const std::vector<std::string>& arguments, const Environment& environment,
                            const std::filesystem::path& folder, const ChildSetup& setup = {});

// The rest is Linux only: it traces or signals the program.

// As RunTredlixctl, but traced: `act` sees each system call's entry and exit, and may act on the
// stopped program; once it answers true, the program runs on untraced.
using SystemCallAction =
    std::function<bool(tredlix::testing::TracedChild& child, const tredlix::testing::SystemCall& call)>;
ProgramResult TraceTredlixctl(const std::vector<std::string>& arguments, const Environment& environment,
                              const std::filesystem::path& folder, const SystemCallAction& act);

// Traced: once `stop` answers true, the program is sent `signal` and runs on untraced.
ProgramResult SignalAtSystemCall(const std::vector<std::string>& arguments, const Environment& environment,
                                 const std::filesystem::path& folder,
                                 const std::function<bool(const tredlix::testing::SystemCall&)>& stop, int signal);

// Traced: the first system call whose entry `fail` answers true for is refused with `error`
// instead of being made (see TracedChild::FailCall).
ProgramResult FailSystemCall(const std::vector<std::string>& arguments, const Environment& environment,
                             const std::filesystem::path& folder,
                             const std::function<bool(const tredlix::testing::TracedChild& child,
                                                      const tredlix::testing::SystemCall& entry)>& fail,
                             int error);

// Starts tredlixctl, waits for its first line of output, then interrupts it as Ctrl+C would.
ProgramResult InterruptAfterFirstLine(const std::vector<std::string>& arguments, const Environment& environment,
                                      const std::filesystem::path& folder);

}  // namespace tredlix::cli::testing
