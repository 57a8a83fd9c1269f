/*
 * Runs the built tredlixctl as a child process on Linux and returns its exit code and what it
 * printed. The child goes through ExecInChild, which sets up streams, folder and environment and
 * then becomes the program. The parent must create the pipes, fork, close its own write ends and
 * only then read to end of file, since an open write end would keep that end from coming. A plain
 * run is read before it is waited for, a traced one after it has ended. SignalAtSystemCall and
 * FailSystemCall are TraceTredlixctl with their own callback.
 */
#include "ProgramRun.h"
#include "TestFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace tredlix::cli::testing {
namespace {

// Only async-signal-safe calls between fork and exec, apart from setenv, which is
// safe here because the test process runs no other threads then.
[[noreturn]] void ExecInChild(const std::vector<std::string>& arguments, const Environment& environment,
                              const std::filesystem::path& folder, int outFd, int errFd, const ChildSetup& setup = {}) {
  const int nullFd = open("/dev/null", O_RDONLY);
  // dup2 leaves close-on-exec off on the copies, so the three standard streams survive execv
  // although the pipe ends themselves are opened with O_CLOEXEC.
  if (nullFd < 0 || dup2(nullFd, STDIN_FILENO) < 0 || dup2(outFd, STDOUT_FILENO) < 0 ||
      dup2(errFd, STDERR_FILENO) < 0 || chdir(folder.c_str()) != 0) {
    // _exit skips the exit handlers and stream buffers copied from the test process; exit would
    // run and flush them a second time.
    _exit(127);
  }
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  // Last before the program is started, so that limits or streams set here are not changed again
  // by the steps above.
  if (setup) setup();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(TREDLIXCTL_PATH));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // execv finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  execv(TREDLIXCTL_PATH, argv.data());
  // Reached only when execv failed, since it does not return otherwise.
  _exit(127);
}

int ExitCodeOf(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Without WUNTRACED, waitpid reports only a child that has ended, so one that did not exit was
  // ended by a signal: SIGINT, number 2, gives 130.
  return 128 + WTERMSIG(status);
}

}  // namespace

CapturedOutput::CapturedOutput(const std::filesystem::path&) {
  for (int* ends : {out_, err_}) {
    // O_CLOEXEC keeps these ends out of other programs started meanwhile. One that inherited a
    // write end would hold off the end of file until it ended too.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipe for the program's output: " << std::strerror(errno);
      continue;
    }
    // A traced program cannot be read from while it runs: room for far more than any run here
    // prints (where the system grants it; 64 KiB otherwise).
    ::fcntl(ends[0], F_SETPIPE_SZ, 1 << 20);
  }
}

CapturedOutput::~CapturedOutput() {
  for (const int fd : {out_[0], out_[1], err_[0], err_[1]}) {
    if (fd >= 0) close(fd);
  }
}

// Must come before reading: as long as the parent holds a write end, the pipes never report end of
// file.
void CapturedOutput::CloseOwnCopies() {
  for (int* writeEnd : {&out_[1], &err_[1]}) {
    close(*writeEnd);
    *writeEnd = -1;
  }
}

// Takes from whichever stream has data. Reading one to its end first could block for good, with
// the program stuck on a full pipe for the other.
void CapturedOutput::ReadUntilClosed() {
  const std::pair<int*, std::string*> streams[] = {{&out_[0], &outText_}, {&err_[0], &errText_}};
  while (out_[0] >= 0 || err_[0] >= 0) {
    // poll passes over a closed stream's -1.
    pollfd waiting[] = {{out_[0], POLLIN, 0}, {err_[0], POLLIN, 0}};
    if (poll(waiting, 2, -1) < 0) {
      if (errno == EINTR) continue;
      ADD_FAILURE() << "waiting for the program's output: " << std::strerror(errno);
      return;
    }
    for (std::size_t i = 0; i < 2; ++i) {
      // A hang-up sets revents as well, so the read below still fetches what is left and then gets
      // 0.
      if (waiting[i].revents == 0) continue;
      auto [fd, text] = streams[i];
      char buffer[4096];
      const ssize_t got = read(*fd, buffer, sizeof buffer);
      if (got > 0) {
        text->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        // End of file or a real error: the -1 takes the stream out of both poll and the loop
        // condition. After EINTR it stays open and is tried again.
        close(*fd);
        *fd = -1;
      }
    }
  }
}

// After StartedProgram::Finish both streams are already closed and the read returns at once; for a
// traced run this is where the output is read.
ProgramResult CapturedOutput::Result(int exitCode) {
  ReadUntilClosed();
  return {exitCode, outText_, errText_};
}

StartedProgram::StartedProgram(const std::vector<std::string>& arguments, const Environment& environment,
                               const std::filesystem::path& folder, const ChildSetup& setup)
    : output_(folder), pid_(fork()) {
  // output_ is declared before pid_, so the pipes exist when fork copies the process. The child
  // never gets past this line.
  if (pid_ == 0) ExecInChild(arguments, environment, folder, output_.OutFd(), output_.ErrFd(), setup);
  output_.CloseOwnCopies();
}

// Call it once: ExitCodeOf reaps the child, and its pid means nothing afterwards.
ProgramResult StartedProgram::Finish() {
  output_.ReadUntilClosed();
  return output_.Result(ExitCodeOf(pid_));
}

ProgramResult RunTredlixctl(const std::vector<std::string>& arguments, const Environment& environment,
                            const std::filesystem::path& folder, const ChildSetup& setup) {
  return StartedProgram(arguments, environment, folder, setup).Finish();
}

ProgramResult TraceTredlixctl(const std::vector<std::string>& arguments, const Environment& environment,
                              const std::filesystem::path& folder, const SystemCallAction& act) {
  CapturedOutput output(folder);
  tredlix::testing::TracedChild child(
      [&] { ExecInChild(arguments, environment, folder, output.OutFd(), output.ErrFd()); });
  output.CloseOwnCopies();
  while (const auto call = child.Next()) {
    // Untraced to its end: the leak checker of a sanitized build does not work under tracing.
    if (act(child, *call)) {
      child.Release();
      break;
    }
  }
  // The argument is evaluated first, so child.Finish() is done before Result starts to read the
  // pipes.
  return output.Result(child.Finish());
}

ProgramResult SignalAtSystemCall(const std::vector<std::string>& arguments, const Environment& environment,
                                 const std::filesystem::path& folder,
                                 const std::function<bool(const tredlix::testing::SystemCall&)>& stop, int signal) {
  return TraceTredlixctl(arguments, environment, folder, [&](tredlix::testing::TracedChild& child, const auto& call) {
    if (!stop(call)) return false;
    child.SignalAndRelease(signal);
    return true;
  });
}

ProgramResult FailSystemCall(const std::vector<std::string>& arguments, const Environment& environment,
                             const std::filesystem::path& folder,
                             const std::function<bool(const tredlix::testing::TracedChild& child,
                                                      const tredlix::testing::SystemCall& entry)>& fail,
                             int error) {
  bool failed = false;
  // Released once the refused call has returned its error.
  return TraceTredlixctl(arguments, environment, folder, [&](tredlix::testing::TracedChild& child, const auto& call) {
    // After the refusal the next exit seen ends the tracing. Until then `fail` is asked about
    // entries only, so a predicate that counts calls does not count each one twice.
    if (failed) return call.Exit;
    failed = !call.Exit && fail(child, call);
    if (failed) child.FailCall(error);
    return false;
  });
}

// Standard error goes to a file, which leaves a single pipe to read and no second one that could
// fill up.
ProgramResult InterruptAfterFirstLine(const std::vector<std::string>& arguments, const Environment& environment,
                                      const std::filesystem::path& folder) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const auto errPath = folder / ".stderr-watch";
  const int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    ExecInChild(arguments, environment, folder, pipeFds[1], errFd);
  }
  close(pipeFds[1]);
  close(errFd);

  ProgramResult result;
  char ch = 0;
  // One byte at a time, so that the signal goes out right after the first line. If the program
  // ends without a line break, read returns 0 and the loop stops too.
  while (read(pipeFds[0], &ch, 1) == 1) {
    result.Out.push_back(ch);
    if (ch == '\n') break;
  }
  // The child has not been waited for yet, so the pid is still its own even if it has already
  // ended.
  kill(pid, SIGINT);
  // Whatever it prints until it stops belongs to the result as well.
  while (read(pipeFds[0], &ch, 1) == 1) result.Out.push_back(ch);
  close(pipeFds[0]);
  result.ExitCode = ExitCodeOf(pid);
  // Read only after the program has ended, when the file is complete.
  result.Err = ReadWholeFile(errPath);
  std::filesystem::remove(errPath);
  return result;
}

}  // namespace tredlix::cli::testing
