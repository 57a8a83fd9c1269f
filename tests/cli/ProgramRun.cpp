#include "ProgramRun.h"
#include "TestFiles.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace tredlix::cli::testing {
namespace {

// Only async-signal-safe calls between fork and exec, apart from setenv, which is
// safe here because the test process runs no other threads then.
[[noreturn]] void ExecInChild(const std::vector<std::string>& arguments, const Environment& environment,
                              const std::filesystem::path& folder, int outFd, int errFd) {
  const int nullFd = open("/dev/null", O_RDONLY);
  if (nullFd < 0 || dup2(nullFd, STDIN_FILENO) < 0 || dup2(outFd, STDOUT_FILENO) < 0 ||
      dup2(errFd, STDERR_FILENO) < 0 || chdir(folder.c_str()) != 0) {
    _exit(127);
  }
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(TREDLIXCTL_PATH));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(TREDLIXCTL_PATH, argv.data());
  _exit(127);
}

int ExitCodeOf(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

}  // namespace

ProgramResult RunTredlixctl(const std::vector<std::string>& arguments, const Environment& environment,
                            const std::filesystem::path& folder) {
  const auto outPath = folder / ".stdout";
  const auto errPath = folder / ".stderr";
  const int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid = fork();
  if (pid == 0) ExecInChild(arguments, environment, folder, outFd, errFd);
  close(outFd);
  close(errFd);

  ProgramResult result;
  result.ExitCode = ExitCodeOf(pid);
  result.Out = ReadWholeFile(outPath);
  result.Err = ReadWholeFile(errPath);
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return result;
}

ProgramResult InterruptAfterFirstLine(const std::vector<std::string>& arguments, const Environment& environment,
                                      const std::filesystem::path& folder) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const auto errPath = folder / ".stderr";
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
  while (read(pipeFds[0], &ch, 1) == 1) {
    result.Out.push_back(ch);
    if (ch == '\n') break;
  }
  kill(pid, SIGINT);
  // Whatever it prints until it stops belongs to the result as well.
  while (read(pipeFds[0], &ch, 1) == 1) result.Out.push_back(ch);
  close(pipeFds[0]);
  result.ExitCode = ExitCodeOf(pid);
  result.Err = ReadWholeFile(errPath);
  std::filesystem::remove(errPath);
  return result;
}

}  // namespace tredlix::cli::testing
