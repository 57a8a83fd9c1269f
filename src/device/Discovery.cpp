#include "device/Discovery.h"

#include <string>

#include "device/HardwareId.h"

namespace tredlix {
namespace {

void LogOpenFailure(const DebugLog& log, const char* table, int slot, const OpenResult& opened) {
  if (opened.ErrorCode != 0) {
    log.WriteLog(std::string("Error at ") + table + "[" + std::to_string(slot) +
                 "] = CreateFile(...). ErrorStatus = " + std::to_string(opened.ErrorCode));
  }
}

// Opens the interface into the next slot and asks it for its version and pedal count.
void TakeDevice(const HidInterfaceEntry& entry, DeviceTable& table, DeviceCommands& commands, ProcessState& state,
                const DebugLog& log) {
  state.NumberOfTredlixes += 1;
  const int slot = state.NumberOfTredlixes;
  state.SelectedTredlix = slot;
  const SlotOpenResult opened = table.Open(slot, entry.Path, entry.SerialNumber);
  LogOpenFailure(log, "WriteHandle", slot, opened.Write);
  LogOpenFailure(log, "ReadHandle", slot, opened.Read);
  commands.ReadVersionAndPedalCount(slot);
}

DiscoveryResult Present(const ProcessState& state) {
  DiscoveryResult result;
  const int count = state.NumberOfTredlixes;
  for (int slot = 1; slot <= count; ++slot) {
    result.PedalCounts.push_back(state.NumberOfPedals.at(static_cast<std::size_t>(slot)));
  }
  result.Outcome = count == 0   ? DiscoveryOutcome::NoDevice
                   : count == 1 ? DiscoveryOutcome::OneDevice
                                : DiscoveryOutcome::SeveralDevices;
  return result;
}

}  // namespace

DiscoveryResult RunDiscovery(HidEnumerator& enumerator, DeviceTable& table, DeviceCommands& commands,
                             ProcessState& state, const DebugLog& log) {
  table.CloseAll();
  state.NumberOfTredlixes = 0;
  const HidEnumeration listing = enumerator.Enumerate();
  for (const HidInterfaceEntry& entry : listing.Interfaces) {
    // Only the first string of a multi-string identifier list counts.
    const std::string hardwareId = entry.HardwareId.substr(0, entry.HardwareId.find('\0'));
    log.WriteLog("DeviceIDFromRegistry = " + hardwareId);
    if (!MatchesDeviceFamily(hardwareId)) {
      continue;
    }
    if (state.NumberOfTredlixes == HighestDeviceSlot) {
      log.WriteLog("All " + std::to_string(HighestDeviceSlot) + " device slots are taken; " + entry.Path +
                   " is left out");
      continue;
    }
    TakeDevice(entry, table, commands, state, log);
  }

  // The log names the call of the system the tool was first written for.
  switch (listing.End) {
    case EnumerationEnd::NoMoreItems:
      log.WriteLog("NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)");
      break;
    case EnumerationEnd::StoppedWithoutError:
      log.WriteLog("SetupDiEnumDeviceInterfacesUM(...) = false / ErrorStatus = 0");
      break;
    case EnumerationEnd::Failed:
      log.WriteLog("Error at SetupDiEnumDeviceInterfacesUM(...) / ErrorStatus = " + std::to_string(listing.ErrorCode));
      return DiscoveryResult{DiscoveryOutcome::EnumerationError, {}};
  }
  return Present(state);
}

}  // namespace tredlix
