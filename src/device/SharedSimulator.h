#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/Result.h"
#include "device/HidEnumerator.h"
#include "device/HidTransport.h"
#include "device/SimulatorBus.h"
#include "fileio/FileLock.h"
#include "log/DebugLog.h"
#include "text/SimulatorStateProblem.h"

namespace tredlix {

// The simulated devices of a state file, shared by every program that uses the file as one
// set of devices: each exchange works on the file's current contents (read again whenever the
// file changed), under the file's lock, and a change is written back before the exchange
// completes. A file that cannot be read or written fails the exchange, as a USB failure
// would; what is wrong with it goes to the debug log.
class SharedSimulator final : public HidEnumerator, public HidTransport {
 public:
  SharedSimulator(std::filesystem::path stateFile, const DebugLog& log);

  // Brings the devices up to the file; what is wrong, naming the file, when it cannot be used.
  Result<void, SimulatorStateProblem> Refresh();

  HidEnumeration Enumerate() override;
  OpenResult Open(const std::string& path, OpenAccess access) override { return bus_.Open(path, access); }
  void Close(DeviceHandle handle) override { bus_.Close(handle); }
  // The command reaches the device here, so this is where the file is read and written.
  IoStart StartWrite(DeviceHandle handle, const HidReport& report) override;
  IoStart StartRead(DeviceHandle handle, HidReport& report) override { return bus_.StartRead(handle, report); }
  IoStatus Wait(std::uint32_t milliseconds) override { return bus_.Wait(milliseconds); }
  void CancelIo(DeviceHandle handle) override { bus_.CancelIo(handle); }

 private:
  // Locks the file and refreshes the devices from it; what is wrong when either fails.
  Result<void, SimulatorStateProblem> LockAndRefresh(LockedFile& file);
  // Writes the problem to the debug log.
  void Log(const SimulatorStateProblem& problem) const;

  std::filesystem::path stateFile_;
  DebugLog log_;
  SimulatorBus bus_{{}};
  std::optional<FileStamp> loaded_;  // the version of the file the devices hold
};

}  // namespace tredlix
