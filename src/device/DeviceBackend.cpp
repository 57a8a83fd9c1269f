#include "device/DeviceBackend.h"

#include <cstdlib>

#include "device/HidApi.h"
#include "device/HidapiEnumerator.h"
#include "device/HidapiTransport.h"
#include "device/SimulatorBus.h"
#include "device/SimulatorStateFile.h"

namespace tredlix {
namespace {

class SimulatorBackend final : public DeviceBackend {
 public:
  SimulatorBackend(std::filesystem::path stateFile, std::vector<SimulatedDeviceState> devices, const DebugLog& log)
      : stateFile_(std::move(stateFile)), log_(log), bus_(std::move(devices), [this] { Save(); }) {}

  HidEnumerator& Enumerator() override { return bus_; }
  HidTransport& Transport() override { return bus_; }

 private:
  // Every change goes to the file at once, so that the next run finds the same device.
  void Save() const {
    const std::string error = SaveSimulatorState(stateFile_, bus_.States());
    if (!error.empty()) {
      log_.WriteLog(error);
    }
  }

  std::filesystem::path stateFile_;
  DebugLog log_;
  SimulatorBus bus_;
};

class HidapiBackend final : public DeviceBackend {
 public:
  HidapiBackend(std::unique_ptr<HidApi> api, const DebugLog& log)
      : api_(std::move(api)), enumerator_(*api_), transport_(*api_, log) {}

  HidEnumerator& Enumerator() override { return enumerator_; }
  HidTransport& Transport() override { return transport_; }

 private:
  std::unique_ptr<HidApi> api_;
  HidapiEnumerator enumerator_;
  HidapiTransport transport_;
};

}  // namespace

DeviceBackendResult OpenDeviceBackend(const DebugLog& log) {
  const char* stateFile = std::getenv(SimulatorVariable);
  if (stateFile != nullptr && *stateFile != '\0') {
    return OpenSimulatorBackend(stateFile, log);
  }
  return OpenHidapiBackend(log);
}

DeviceBackendResult OpenSimulatorBackend(const std::filesystem::path& stateFile, const DebugLog& log) {
  SimulatorStateLoad load = LoadSimulatorState(stateFile);
  if (!load.Devices) {
    return {nullptr, load.Error};
  }
  return {std::make_unique<SimulatorBackend>(stateFile, std::move(*load.Devices), log), {}};
}

DeviceBackendResult OpenHidapiBackend(const DebugLog& log) {
  std::string error;
  std::unique_ptr<HidApi> api = MakeHidapiLibrary(error);
  if (!api) {
    return {nullptr, error};
  }
  return {std::make_unique<HidapiBackend>(std::move(api), log), {}};
}

}  // namespace tredlix
