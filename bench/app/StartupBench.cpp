// From process start to the main window's first paint: tredlix against the plain window of
// PlainMainWindow.ui as a program of its own. Each is started offscreen with
// TREDLIX_QUIT_AFTER_FIRST_PAINT=1 and timed from the spawn until it has exited; the two take
// turns, so that the machine's load falls on both alike. tredlix runs on the simulator with a
// scratch state file that lists no devices, so it starts as on a machine without a pedal.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "CheckedBenchmarkRun.h"
#include "app/QuitAfterFirstPaint.h"
#include "device/DeviceBackend.h"
#include "process/ProcessLister.h"

namespace tredlix {
namespace {

// A start that takes this long has stopped somewhere: offscreen, a refusal or an error
// message waits for a click that never comes.
constexpr int TimeoutMs = 30000;

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

struct ProgramRun {
  double WallSeconds = 0;
  double CpuSeconds = 0;
  std::string Error;  // empty when the program ended by itself with status 0
};

// The environment of this process with the given variables set, as posix_spawn takes it.
class ChildEnvironment {
 public:
  explicit ChildEnvironment(const std::vector<std::pair<QString, QString>>& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TREDLIX_DEBUG_LOG"));
    for (const auto& [name, value] : variables) {
      environment.insert(name, value);
    }
    for (const QString& entry : environment.toStringList()) {
      entries_.push_back(entry.toStdString());
    }
    for (std::string& entry : entries_) {
      pointers_.push_back(entry.data());
    }
    pointers_.push_back(nullptr);
  }

  char* const* Get() const { return pointers_.data(); }

 private:
  std::vector<std::string> entries_;
  std::vector<char*> pointers_;
};

ProgramRun RunUntilExit(const char* program, const ChildEnvironment& environment) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Offscreen, both print only the platform plugin's notices.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  char* const arguments[] = {const_cast<char*>(program), nullptr};

  ProgramRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawnError = posix_spawn(&pid, program, &actions, nullptr, arguments, environment.Get());
  posix_spawn_file_actions_destroy(&actions);
  if (spawnError != 0) {
    run.Error = std::string("cannot start ") + program + ": " + std::strerror(spawnError);
    return run;
  }
  // The C++ declaration of glibc 2.36's pidfd_open lacks C linkage.
  const int exitWatch = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  pollfd exited{exitWatch, POLLIN, 0};
  if (exitWatch < 0 || poll(&exited, 1, TimeoutMs) != 1) {
    ::kill(pid, SIGKILL);
    run.Error = std::string(program) + " did not end by itself within " + std::to_string(TimeoutMs / 1000) + " s";
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  if (exitWatch >= 0) {
    ::close(exitWatch);
  }
  if (run.Error.empty() && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
    run.Error = std::string(program) + " ended with status " + std::to_string(status);
  }
  return run;
}

void BM_StartToFirstPaint(benchmark::State& state) {
  // A second copy of tredlix refuses to start and waits for its warning to be clicked away.
  if (MakePlatformProcessLister()->CountProcessesNamed("tredlix") > 0) {
    state.SkipWithError("tredlix is already running for this user; end it first");
    return;
  }
  QTemporaryDir scratch;
  const QString stateFile = scratch.filePath(QStringLiteral("pedals.json"));
  QFile file(stateFile);
  if (!scratch.isValid() || !file.open(QIODevice::WriteOnly) || file.write("{\"devices\": []}\n") < 0) {
    state.SkipWithError("cannot write the simulator's state file");
    return;
  }
  file.close();
  const ChildEnvironment environment({{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                                      {QString::fromLatin1(SimulatorVariable), stateFile},
                                      {QString::fromLatin1(QuitAfterFirstPaintVariable), QStringLiteral("1")}});

  // Unmeasured first starts: the programs' files into the page cache, and a check that both run.
  for (const char* program : {TREDLIX_PROGRAM_PATH, PLAIN_WINDOW_PROGRAM_PATH}) {
    if (const ProgramRun run = RunUntilExit(program, environment); !run.Error.empty()) {
      state.SkipWithError(run.Error.c_str());
      return;
    }
  }

  ProgramRun tredlix;
  ProgramRun plain;
  bool plainFirst = true;
  for (auto _ : state) {
    ProgramRun plainRun;
    ProgramRun tredlixRun;
    // Each goes first half the time, so that what the first start leaves warm favours neither.
    if (plainFirst) {
      plainRun = RunUntilExit(PLAIN_WINDOW_PROGRAM_PATH, environment);
      tredlixRun = RunUntilExit(TREDLIX_PROGRAM_PATH, environment);
    } else {
      tredlixRun = RunUntilExit(TREDLIX_PROGRAM_PATH, environment);
      plainRun = RunUntilExit(PLAIN_WINDOW_PROGRAM_PATH, environment);
    }
    plainFirst = !plainFirst;
    if (const std::string& error = plainRun.Error.empty() ? tredlixRun.Error : plainRun.Error; !error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    plain.WallSeconds += plainRun.WallSeconds;
    plain.CpuSeconds += plainRun.CpuSeconds;
    tredlix.WallSeconds += tredlixRun.WallSeconds;
    tredlix.CpuSeconds += tredlixRun.CpuSeconds;
  }
  if (state.error_occurred()) {
    return;
  }
  const auto perStart = [](double seconds) {
    return benchmark::Counter(1e3 * seconds, benchmark::Counter::kAvgIterations);
  };
  state.counters["tredlix_ms"] = perStart(tredlix.WallSeconds);
  state.counters["plain_ms"] = perStart(plain.WallSeconds);
  state.counters["tredlix_to_plain"] = tredlix.WallSeconds / plain.WallSeconds;
  state.counters["tredlix_cpu_ms"] = perStart(tredlix.CpuSeconds);
  state.counters["plain_cpu_ms"] = perStart(plain.CpuSeconds);
  state.counters["cpu_tredlix_to_plain"] = tredlix.CpuSeconds / plain.CpuSeconds;
}
BENCHMARK(BM_StartToFirstPaint)->Iterations(SmokeRun() ? 1 : 10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tredlix
