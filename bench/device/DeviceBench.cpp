// How long the device link itself takes per exchange, with the simulated device or a fake
// hidapi library standing in for the hardware (the 10 ms pedal poll needs it to be negligible).
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "FakeHidapi.h"
#include "device/CommandExchange.h"
#include "device/DeviceCommands.h"
#include "device/DeviceTable.h"
#include "device/HidapiTransport.h"
#include "device/SimulatorBus.h"

namespace {

using namespace tredlix;

// The link above a transport, set up as the program does for its first device.
struct Link {
  Link(HidTransport& io, const std::string& path, int pedals) : transport(io), pedalCount(pedals) {
    table.Open(First, path);
  }
  static constexpr DeviceSlot First{1};
  HidTransport& transport;
  int pedalCount;
  DeviceTable table{transport};
  DebugLog log;
  CommandExchange exchange{transport, table, log};
  DeviceCommands commands{exchange};
};

struct SimulatedLink {
  explicit SimulatedLink(SimulatedDeviceState device)
      : bus({device}), link(bus, SimulatorBus::DevicePath(0), device.Pedals) {}
  SimulatorBus bus;
  Link link;
};

// hidapi with a device that has its reply ready as soon as the request is written, so that
// what is left is the transport's own work: the hand-offs to and from the I/O worker.
struct HidapiLink {
  HidapiLink() {
    api.Nodes[Path].Answer = [](const std::vector<std::uint8_t>& request) -> std::optional<testing::HidPayload> {
      return testing::HidPayload{request[1]};
    };
  }
  static inline const std::string Path = "/dev/hidraw0";
  testing::FakeHidApi api;
  DebugLog log;
  HidapiTransport transport{api, log};
  Link link{transport, Path, 3};
};

void PerExchange(benchmark::State& state, int exchangesPerIteration) {
  state.counters["exchange"] = benchmark::Counter(static_cast<double>(state.iterations()) * exchangesPerIteration,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <typename AnyLink>
void Communicate(benchmark::State& state, AnyLink& any) {
  for (auto _ : state) {
    const auto reply = any.link.exchange.Exchange(Link::First, CommandReadPedalState);
    if (!reply) {
      state.SkipWithError("exchange failed");
      break;
    }
    benchmark::DoNotOptimize(*reply);
  }
  PerExchange(state, 1);
}

void BM_Communicate(benchmark::State& state) {
  SimulatedLink simulated{SimulatedDeviceState{}};
  Communicate(state, simulated);
}
BENCHMARK(BM_Communicate);

void BM_HidapiCommunicate(benchmark::State& state) {
  HidapiLink hidapi;
  Communicate(state, hidapi);
}
// Real time: the workers' share of the work is not on the benchmark thread's CPU clock.
BENCHMARK(BM_HidapiCommunicate)->UseRealTime();

// An exchange on its own, as the pedal poll makes one every 10 ms: the workers have gone to sleep
// and each hand-off wakes one.
void BM_HidapiCommunicateAlone(benchmark::State& state) {
  HidapiLink hidapi;
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    state.ResumeTiming();
    if (!hidapi.link.exchange.Exchange(Link::First, CommandReadPedalState)) {
      state.SkipWithError("exchange failed");
      break;
    }
  }
  PerExchange(state, 1);
}
BENCHMARK(BM_HidapiCommunicateAlone)->UseRealTime()->Iterations(500);

void BM_ReadPedalsFiveMultipleOutput(benchmark::State& state) {
  SimulatedDeviceState device;
  device.Pedals = 5;
  for (PedalSetting& setting : device.Settings) {
    setting.OutputMode = ModeMultipleOutput;
  }
  SimulatedLink simulated{device};
  for (auto _ : state) {
    const auto pedals = simulated.link.commands.ReadPedals(Link::First, simulated.link.pedalCount);
    if (!pedals) {
      state.SkipWithError("read failed");
      break;
    }
    benchmark::DoNotOptimize(*pedals);
  }
  PerExchange(state, 30);
}
BENCHMARK(BM_ReadPedalsFiveMultipleOutput);

}  // namespace
