#pragma once

#include <memory>
#include <vector>

#include "base/Result.h"
#include "cli/CliEnvironment.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "model/PedalSetting.h"

namespace tredlix::cli {

// The session to work with, or the exit status when there is nothing to work with.
using FoundDevices = Result<std::unique_ptr<DeviceSession>, int>;

// Opens the backend and runs discovery; says on Err why when no device is there.
FoundDevices FindDevices(CliEnvironment& env);

// The opening of every command that works with one device: finds the devices, chooses the one
// the line's -d names (see DevicesNamedBy) if it can be worked with and, for a command that takes
// a PEDAL, checks that it has that pedal. Otherwise says why on Err and gives no session.
FoundDevices FindAndChooseDevice(CliEnvironment& env, const CommandLine& line);

// Every pedal of the chosen device; the device failure status, after saying why, when an exchange fails.
Result<std::vector<PedalSetting>, int> ReadEveryPedal(CliEnvironment& env, DeviceSession& session);

// A failed exchange; the window's message points to a button the tool does not have.
void ReportCommunicationError(CliEnvironment& env);

}  // namespace tredlix::cli
