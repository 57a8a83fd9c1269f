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

Result<void, SimulatorStateProblem> SharedSimulator::Refresh() {
  LockedFile file;
  return LockAndRefresh(file);
}

Result<void, SimulatorStateProblem> SharedSimulator::LockAndRefresh(LockedFile& file) {
  Result<LockedFile, std::error_code> locked = LockedFile::Lock(stateFile_);
  if (locked) {
    file = std::move(*locked);
    if (loaded_ == file.Stamp()) return {};
  }
  SimulatorStateLoad load = ParseSimulatorStateFile(
      stateFile_, locked ? file.Read(SimulatorStateLimit) : Fail(FileReadError{locked.Error(), SimulatorStateLimit}));
  if (!load) {
    loaded_.reset();
    return Fail(load.Error());
  }
  bus_.SetStates(std::move(load).Value());
  loaded_ = file.Stamp();
  return {};
}

void SharedSimulator::Log(const SimulatorStateProblem& problem) const {
  log_.WriteLog(SimulatorStateProblemText(problem, Language::English));
}

HidEnumeration SharedSimulator::Enumerate() {
  LockedFile file;
  if (const auto refreshed = LockAndRefresh(file); !refreshed) {
    Log(refreshed.Error());
    return {{}, EnumerationEnd::Failed, ErrorDeviceNotFunctioning};
  }
  return bus_.Enumerate();
}

IoStart SharedSimulator::StartWrite(DeviceHandle handle, const HidReport& report) {
  LockedFile file;
  if (const auto refreshed = LockAndRefresh(file); !refreshed) {
    Log(refreshed.Error());
    return {IoStatus::Failed, ErrorDeviceNotFunctioning};
  }
  const std::vector<SimulatedDeviceState> before = bus_.States();
  const IoStart started = bus_.StartWrite(handle, report);
  const std::vector<SimulatedDeviceState> after = bus_.States();
  if (after == before) return started;
  // Read back at the next exchange: another program may change the new file as soon as it is
  // there, and a change that could not be written is undone by reading the file as it stayed.
  loaded_.reset();
  if (const auto saved = SaveSimulatorState(stateFile_, after); !saved) {
    // A change the device cannot keep is an exchange that failed, as on the USB.
    Log(saved.Error());
    bus_.CancelIo(handle);
    return {IoStatus::Failed, ErrorDeviceNotFunctioning};
  }
  return started;
}

}  // namespace tredlix
