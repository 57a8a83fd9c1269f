#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cli/CliEnvironment.h"
#include "cli/DeviceSession.h"

namespace tredlix::cli {

struct FoundDevices {
  std::unique_ptr<DeviceSession> Session;  // null when nothing can be worked with
  int Status = 0;                          // the exit status then
};

// Opens the backend and runs discovery; says on Err why when no device is there.
FoundDevices FindDevices(CliEnvironment& env);

// Finds the devices and makes the one that `device` names (see DevicesNamedBy) the selected
// one if it can be worked with; otherwise says why on Err and gives no session.
FoundDevices FindAndSelectDevice(CliEnvironment& env, const std::optional<std::string>& device);

// ExitSuccess when the selected device has this pedal (counted from 1); otherwise
// says so on Err and gives the usage status.
int CheckPedalNumber(CliEnvironment& env, const DeviceSession& session, int pedalNumber);

// A failed exchange; the window's message points to a button the tool does not have.
void ReportCommunicationError(CliEnvironment& env);

}  // namespace tredlix::cli
