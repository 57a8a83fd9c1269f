// tredlixctl: the foot pedal's settings from the command line.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "cli/CliEnvironment.h"
#include "cli/Tredlixctl.h"
#include "device/DeviceBackend.h"
#include "model/LanguageChoice.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

bool InputIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stdin)) != 0;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}

// Ctrl+C ends the watch loop cleanly. Only the watch command waits here, so every
// other command keeps the default reaction to it; the first wait comes before the
// first poll, so the handler is in place before anything is printed.
bool KeepWatching() {
  static const bool catching = std::signal(SIGINT, OnInterrupt) != SIG_ERR;
  static_cast<void>(catching);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return interrupted == 0;
}

// A standard stream the caller closed gets a descriptor that fails every write, so that output
// to it is reported as lost and no file the program opens later takes its number and the output.
// A closed pipe is reported the same way instead of ending the program silently with SIGPIPE.
void GuardStandardStreams() {
#ifndef _WIN32
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) < 0) {
      const int opened = open("/dev/null", O_RDONLY);
      if (opened >= 0 && opened != fd) close(opened);
    }
  }
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

std::tm LocalTime() {
  const std::time_t now = std::time(nullptr);
  return *std::localtime(&now);
}

}  // namespace

int main(int argc, char** argv) {
  GuardStandardStreams();
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  tredlix::cli::CliEnvironment env{
      .In = std::cin,
      .Out = std::cout,
      .Err = std::cerr,
      .InputIsTerminal = InputIsTerminal(),
      .UiLanguage = tredlix::LanguageOfProcess(),
      .Log = tredlix::DebugLog::FromEnvironment(),
      .OpenBackend = tredlix::OpenDeviceBackend,
      .KeepWatching = KeepWatching,
      .LocalTime = LocalTime,
  };
  return tredlix::cli::RunTredlixctl(arguments, env);
}
