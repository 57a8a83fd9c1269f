#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "base/Result.h"
#include "device/BackendError.h"
#include "device/HidEnumerator.h"
#include "device/HidTransport.h"
#include "log/DebugLog.h"

namespace tredlix {

// Where the devices come from: the HID bus, or the simulated devices of a state file.
class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;
  virtual HidEnumerator& Enumerator() = 0;
  virtual HidTransport& Transport() = 0;
};

using DeviceBackendResult = Result<std::unique_ptr<DeviceBackend>, BackendError>;

inline constexpr const char* SimulatorVariable = "TREDLIX_SIMULATOR";
// The state file TREDLIX_SIMULATOR names; nothing when it names none.
std::optional<std::filesystem::path> SimulatorStateFile();

// The simulator when TREDLIX_SIMULATOR names a file, hidapi otherwise.
DeviceBackendResult OpenDeviceBackend(const DebugLog& log);
// Devices of the state file, shared with every other program that uses it (see SharedSimulator).
DeviceBackendResult OpenSimulatorBackend(const std::filesystem::path& stateFile, const DebugLog& log);
DeviceBackendResult OpenHidapiBackend(const DebugLog& log);
// Finds no device, as a machine without a pedal does.
std::unique_ptr<DeviceBackend> NoDeviceBackend();

}  // namespace tredlix
