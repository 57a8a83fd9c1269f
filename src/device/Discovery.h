#pragma once

#include <vector>

#include "device/DeviceCommands.h"
#include "device/DeviceTable.h"
#include "device/HidEnumerator.h"
#include "log/DebugLog.h"
#include "model/ProcessState.h"

namespace tredlix {

enum class DiscoveryOutcome {
  EnumerationError,  // present nothing: the list keeps its entries and stays disabled
  NoDevice,          // empty the list and say that no device was found
  OneDevice,         // one entry, select it at once (the selection flow reads the pedals)
  SeveralDevices,    // one entry per slot, enable the list, select nothing
};

struct [[nodiscard]] DiscoveryResult {
  DiscoveryOutcome Outcome = DiscoveryOutcome::NoDevice;
  std::vector<int> PedalCounts;  // of each device found; entry k stands for slot k + 1
};

// Closes the handles of the previous run, takes every matching interface into slots
// 1..127 in enumeration order, opens and queries each, and says what to present.
// Leaves NumberOfTredlixes set and SelectedTredlix at the last slot found.
DiscoveryResult RunDiscovery(HidEnumerator& enumerator, DeviceTable& table, DeviceCommands& commands,
                             ProcessState& state, const DebugLog& log);

}  // namespace tredlix
