// tredlixctl: the foot pedal's settings from the command line.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/CliEnvironment.h"
#include "cli/ProgramStart.h"
#include "cli/Tredlixctl.h"
#include "device/DeviceBackend.h"
#include "text/LanguageChoice.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

// Ctrl+C ends the watch loop cleanly. Only the watch command waits here, so every
// other command keeps the default reaction to it; the first wait comes before the
// first poll, so the handler is in place before anything is printed.
bool KeepWatching() {
  static const bool catching = std::signal(SIGINT, OnInterrupt) != SIG_ERR;
  static_cast<void>(catching);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return interrupted == 0;
}

std::tm LocalTime() {
  const std::time_t now = std::time(nullptr);
  return *std::localtime(&now);
}

}  // namespace

int main(int argc, char** argv) {
  const auto consoleRoutes = tredlix::cli::PrepareStandardStreams();
  const std::vector<std::string> arguments = tredlix::cli::ProgramArguments(argc, argv);
  tredlix::cli::CliEnvironment env{
      .In = std::cin,
      .Out = std::cout,
      .Err = std::cerr,
      .InputIsTerminal = tredlix::cli::InputIsTerminal(),
      .UiLanguage = tredlix::LanguageOfProcess(),
      .Log = tredlix::DebugLog::FromEnvironment(),
      .OpenBackend = tredlix::OpenDeviceBackend,
      .KeepWatching = KeepWatching,
      .LocalTime = LocalTime,
  };
  return tredlix::cli::RunTredlixctl(arguments, env);
}
