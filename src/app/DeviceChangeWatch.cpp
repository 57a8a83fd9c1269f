#include "app/DeviceChangeWatch.h"

#include <cstdlib>

#include "app/SimulatorStateWatch.h"
#include "device/DeviceBackend.h"

namespace tredlix {

std::unique_ptr<DeviceChangeWatch> WatchDeviceChanges(const DebugLog& log) {
  // The same choice as the device backend's.
  const char* stateFile = std::getenv(SimulatorVariable);
  if (stateFile != nullptr && *stateFile != '\0') {
    return std::make_unique<SimulatorStateWatch>(stateFile);
  }
  return WatchSystemDeviceChanges(log);
}

}  // namespace tredlix
