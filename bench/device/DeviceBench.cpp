// How long the device link itself takes per exchange, with the simulated device
// standing in for the hardware (the 10 ms pedal poll needs it to be negligible).
#include <benchmark/benchmark.h>

#include "device/CommandExchange.h"
#include "device/DeviceCommands.h"
#include "device/DeviceTable.h"
#include "device/SimulatorBus.h"

namespace {

using namespace tredlix;

class IgnoreFailures final : public ExchangeFailureHandler {
 public:
  void ShowCommunicationError() override {}
  void CloseSettingForms() override {}
};

struct Link {
  explicit Link(SimulatedDeviceState device) : bus({device}) {
    table.Open(1, SimulatorBus::DevicePath(0));
    state.SelectedTredlix = 1;
    state.NumberOfPedals[1] = device.Pedals;
  }
  SimulatorBus bus;
  DeviceTable table{bus};
  ProcessState state;
  DebugLog log;
  IgnoreFailures failures;
  CommandExchange exchange{bus, table, state, log, failures};
  DeviceCommands commands{exchange, state};
};

void PerExchange(benchmark::State& state, int exchangesPerIteration) {
  state.counters["exchange"] = benchmark::Counter(static_cast<double>(state.iterations()) * exchangesPerIteration,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Communicate(benchmark::State& state) {
  Link link{SimulatedDeviceState{}};
  for (auto _ : state) {
    if (link.exchange.Communicate(CommandReadPedalState, true)) {
      state.SkipWithError("exchange failed");
      break;
    }
    benchmark::DoNotOptimize(link.exchange.InputPacketBuffer());
  }
  PerExchange(state, 1);
}
BENCHMARK(BM_Communicate);

void BM_ReadAllPedalsFiveMultipleOutput(benchmark::State& state) {
  SimulatedDeviceState device;
  device.Pedals = 5;
  for (PedalSetting& setting : device.Settings) {
    setting.OutputMode = ModeMultipleOutput;
  }
  Link link{device};
  for (auto _ : state) {
    if (link.commands.ReadAllPedals({})) {
      state.SkipWithError("read failed");
      break;
    }
    benchmark::DoNotOptimize(link.state.Pedals);
  }
  PerExchange(state, 30);
}
BENCHMARK(BM_ReadAllPedalsFiveMultipleOutput);

}  // namespace

BENCHMARK_MAIN();
