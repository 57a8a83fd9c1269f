/*
 * Chooses where device listing and report I/O come from and hands both out behind one owning
 * object. A state file named in the environment selects the simulator, otherwise hidapi is used.
 * Each opener runs the step that can fail first, so a caller gets either a working backend or a
 * BackendError. The enumerator and transport are returned by reference and live only as long as
 * their backend.
 */
#include "device/DeviceBackend.h"

#include "device/HidApi.h"
#include "device/HidapiEnumerator.h"
#include "device/HidapiTransport.h"
#include "device/SharedSimulator.h"
#include "device/SimulatorBus.h"
#include "fileio/EnvironmentPath.h"

namespace tredlix {
namespace {

// One SharedSimulator serves as both enumerator and transport, so a listing and the I/O that
// follows work on the same object.
class SimulatorBackend final : public DeviceBackend {
 public:
  explicit SimulatorBackend(std::unique_ptr<SharedSimulator> simulator) : simulator_(std::move(simulator)) {}

  HidEnumerator& Enumerator() override { return *simulator_; }
  HidTransport& Transport() override { return *simulator_; }

 private:
  std::unique_ptr<SharedSimulator> simulator_;
};

class HidapiBackend final : public DeviceBackend {
 public:
  HidapiBackend(std::unique_ptr<HidApi> api, const DebugLog& log)
      : api_(std::move(api)), enumerator_(*api_), transport_(*api_, log) {}

  HidEnumerator& Enumerator() override { return enumerator_; }
  HidTransport& Transport() override { return transport_; }

 private:
  // Must stay the first member: the other two are built from *api_, and reverse destruction ends
  // them before the library goes.
  std::unique_ptr<HidApi> api_;
  HidapiEnumerator enumerator_;
  HidapiTransport transport_;
};

// A bus with nothing on it.
class EmptyBusBackend final : public DeviceBackend {
 public:
  HidEnumerator& Enumerator() override { return bus_; }
  HidTransport& Transport() override { return bus_; }

 private:
  SimulatorBus bus_{{}};
};

}  // namespace

std::optional<std::filesystem::path> SimulatorStateFile() { return PathFromEnvironment(SimulatorVariable); }

DeviceBackendResult OpenDeviceBackend(const DebugLog& log) {
  if (const auto stateFile = SimulatorStateFile()) {
    return OpenSimulatorBackend(*stateFile, log);
  }
  return OpenHidapiBackend(log);
}

DeviceBackendResult OpenSimulatorBackend(const std::filesystem::path& stateFile, const DebugLog& log) {
  auto simulator = std::make_unique<SharedSimulator>(stateFile, log);
  // Refreshing once here turns a failure into the opener's own error instead of one met later
  // during enumeration.
  if (const auto refreshed = simulator->Refresh(); !refreshed) {
    return Fail(BackendError{refreshed.Error()});
  }
  return DeviceBackendResult{std::make_unique<SimulatorBackend>(std::move(simulator))};
}

DeviceBackendResult OpenHidapiBackend(const DebugLog& log) {
  auto api = MakeHidapiLibrary();
  if (!api) {
    return Fail(BackendError{api.Error()});
  }
  return DeviceBackendResult{std::make_unique<HidapiBackend>(std::move(api).Value(), log)};
}

std::unique_ptr<DeviceBackend> NoDeviceBackend() { return std::make_unique<EmptyBusBackend>(); }

}  // namespace tredlix
