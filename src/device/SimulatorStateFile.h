#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "device/SimulatedDevice.h"
#include "fileio/BoundedRead.h"
#include "text/SimulatorStateProblem.h"

namespace tredlix {

// {"devices": [{"version": "2.3.2", "pedals": 3, "pressed": 0, "unresponsive": false,
//   "serial": "A0123", "path": "simulator:desk", "changedByte": {"pedal": 2, "common": 4},
//   "settings": [{"mode": 1, "common": "<26 hex digits>", "additional": "<126 hex digits>"}]}]}
// Every field may be left out; what is missing takes the defaults of SimulatedDeviceState.
// No two devices may have the same path.
// At most HighestDeviceSlot devices, as many as discovery can find.
// A failed load says what is wrong, and where.
using SimulatorStateLoad = Result<std::vector<SimulatedDeviceState>, SimulatorStateProblem>;

// Tens of kilobytes hold hundreds of devices; a longer file is not read.
inline constexpr std::size_t SimulatorStateLimit = 1024 * 1024;

SimulatorStateLoad ParseSimulatorState(std::string_view text);
// As above, for what was read from the file (or why it could not be); the problem also names the file.
SimulatorStateLoad ParseSimulatorStateFile(const std::filesystem::path& file, const FileRead& read);
// Reads and parses a regular file of at most SimulatorStateLimit bytes.
SimulatorStateLoad LoadSimulatorState(const std::filesystem::path& file);

std::string SerializeSimulatorState(const std::vector<SimulatedDeviceState>& devices);
// Replaces the file atomically (temporary file beside it, then rename).
Result<void, SimulatorStateProblem> SaveSimulatorState(const std::filesystem::path& file,
                                                       const std::vector<SimulatedDeviceState>& devices);

}  // namespace tredlix
