#pragma once

#include <string>
#include <vector>

#include "device/DeviceCommands.h"
#include "device/DeviceTable.h"
#include "device/HidEnumerator.h"
#include "log/DebugLog.h"
#include "model/FirmwareVersion.h"

namespace tredlix {

enum class DiscoveryOutcome {
  EnumerationError,  // present nothing: the list keeps its entries and stays disabled
  NoDevice,          // empty the list and say that no device was found
  OneDevice,         // one entry, select it at once (the selection flow reads the pedals)
  SeveralDevices,    // one entry per slot, enable the list, select nothing
};

// A device of the family that discovery opened and asked for its firmware and pedal count.
struct FoundDevice {
  DeviceSlot Slot;
  FirmwareVersion Version;  // 0.0.0 when the device did not answer
  int PedalCount = 0;       // 0 when the device did not answer
  // Of the two questions; each is a failure as any other exchange's, for the caller to report.
  int FailedExchanges = 0;
  // Opening it for writing or reading was refused.
  bool AccessDenied = false;
  std::string Path;
  std::string SerialNumber;  // empty when the device reports none
};

struct [[nodiscard]] DiscoveryResult {
  DiscoveryOutcome Outcome = DiscoveryOutcome::NoDevice;
  // In slot order, slot 1 first; also after an enumeration error, for the failures to be reported.
  std::vector<FoundDevice> Devices;
};

// Closes the handles of the previous run, takes every matching interface into slots
// 1..127 in enumeration order, opens and asks each, and says what to present.
DiscoveryResult RunDiscovery(HidEnumerator& enumerator, DeviceTable& table, DeviceCommands& commands,
                             const DebugLog& log);

}  // namespace tredlix
