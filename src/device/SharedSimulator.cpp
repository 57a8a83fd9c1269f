#include "device/SharedSimulator.h"

#include <system_error>
#include <utility>

#include "device/SimulatorStateFile.h"

namespace tredlix {
namespace {

// What a device that is attached but not working reports (ERROR_GEN_FAILURE).
constexpr std::uint32_t ErrorDeviceNotFunctioning = 31;

}  // namespace

SharedSimulator::SharedSimulator(std::filesystem::path stateFile, const DebugLog& log)
    : stateFile_(std::move(stateFile)), log_(log) {}

std::optional<SimulatorStateProblem> SharedSimulator::Refresh() {
  LockedFile file;
  return LockAndRefresh(file);
}

std::optional<SimulatorStateProblem> SharedSimulator::LockAndRefresh(LockedFile& file) {
  std::error_code error;
  file = LockedFile::Lock(stateFile_, error);
  if (file && loaded_ == file.Stamp()) return std::nullopt;
  SimulatorStateLoad load = ParseSimulatorStateFile(
      stateFile_, file ? file.Read(SimulatorStateLimit) : FileRead{{}, error, SimulatorStateLimit});
  if (!load.Devices) {
    loaded_.reset();
    return load.Problem;
  }
  bus_.SetStates(std::move(*load.Devices));
  loaded_ = file.Stamp();
  return std::nullopt;
}

void SharedSimulator::Log(const SimulatorStateProblem& problem) const {
  log_.WriteLog(SimulatorStateProblemText(problem, Language::English));
}

HidEnumeration SharedSimulator::Enumerate() {
  LockedFile file;
  if (const auto problem = LockAndRefresh(file)) {
    Log(*problem);
    return {{}, EnumerationEnd::Failed, ErrorDeviceNotFunctioning};
  }
  return bus_.Enumerate();
}

IoStart SharedSimulator::StartWrite(DeviceHandle handle, const HidReport& report) {
  LockedFile file;
  if (const auto problem = LockAndRefresh(file)) {
    Log(*problem);
    return {IoStatus::Failed, ErrorDeviceNotFunctioning};
  }
  const std::vector<SimulatedDeviceState> before = bus_.States();
  const IoStart started = bus_.StartWrite(handle, report);
  const std::vector<SimulatedDeviceState> after = bus_.States();
  if (after == before) return started;
  // Read back at the next exchange: another program may change the new file as soon as it is
  // there, and a change that could not be written is undone by reading the file as it stayed.
  loaded_.reset();
  if (const auto problem = SaveSimulatorState(stateFile_, after)) {
    // A change the device cannot keep is an exchange that failed, as on the USB.
    Log(*problem);
    bus_.CancelIo(handle);
    return {IoStatus::Failed, ErrorDeviceNotFunctioning};
  }
  return started;
}

}  // namespace tredlix
