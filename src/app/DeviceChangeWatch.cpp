#include "app/DeviceChangeWatch.h"

#include "app/SimulatorStateWatch.h"
#include "device/DeviceBackend.h"

namespace tredlix {

std::unique_ptr<DeviceChangeWatch> WatchDeviceChanges(const DebugLog& log) {
  // The same choice as the device backend's.
  if (const auto stateFile = SimulatorStateFile()) {
    return std::make_unique<SimulatorStateWatch>(*stateFile);
  }
  return WatchSystemDeviceChanges(log);
}

}  // namespace tredlix
