// What checking every written pedal costs: restoring a five-pedal backup with and without
// reading the pedals back, on the simulated device of a state file as tredlixctl uses it
// (each exchange under the file's lock, each change written back to the file).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ExitStatus.h"
#include "cli/Tredlixctl.h"
#include "device/DeviceBackend.h"
#include "device/SimulatorStateFile.h"
#include "model/MultipleOutputEncoding.h"

namespace {

using namespace tredlix;
namespace fs = std::filesystem;

class RestoreRun {
 public:
  RestoreRun() {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SimulatedDeviceState device;
    device.Pedals = 5;
    EncodeMultipleSimultaneousOutputSetting(device.Settings[3], DefaultMultipleSimultaneousOutputSetting());
    ok_ = SaveSimulatorState(stateFile_, {device}) && Run({"backup", backup_.string()}) == cli::ExitSuccess;
  }
  ~RestoreRun() { fs::remove_all(folder_); }

  bool Ready() const { return ok_; }

  int Run(const std::vector<std::string>& arguments) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    cli::CliEnvironment env{
        .In = in,
        .Out = out,
        .Err = err,
        .InputIsTerminal = false,
        .Log = DebugLog(false),
        .OpenBackend = [this](const DebugLog& log) { return OpenSimulatorBackend(stateFile_, log); },
        .KeepWatching = [] { return false; },
        .LocalTime = [] { return std::tm{}; },
    };
    return cli::RunTredlixctl(arguments, env);
  }

  std::vector<std::string> Restore(bool verify) const {
    std::vector<std::string> arguments{"restore", backup_.string()};
    if (!verify) arguments.emplace_back("--no-verify");
    return arguments;
  }

 private:
  fs::path folder_ = fs::temp_directory_path() / ("tredlix-cli-bench-" + std::to_string(getpid()));
  fs::path stateFile_ = folder_ / "devices.json";
  fs::path backup_ = folder_ / "backup";
  bool ok_ = false;
};

// Argument 1 checks each pedal after writing it.
void BM_RestoreFivePedals(benchmark::State& state) {
  RestoreRun run;
  if (!run.Ready()) {
    state.SkipWithError("the backup to restore could not be made");
    return;
  }
  const std::vector<std::string> restore = run.Restore(state.range(0) == 1);
  for (auto _ : state) {
    if (run.Run(restore) != cli::ExitSuccess) {
      state.SkipWithError("the restore failed");
      return;
    }
  }
}
BENCHMARK(BM_RestoreFivePedals)->ArgName("verify")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
