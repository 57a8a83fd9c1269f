/*
 * Rebuilds the device table from a fresh listing of HID interfaces and reports what was found.
 * Each interface of the device family gets the next slot, is opened there, and is asked for its
 * version and pedal count through the commands, which reach it by slot number. Failures to open or
 * answer are recorded on the device rather than ending the run. How the listing ended is judged
 * last and can override the outcome.
 */
#include "device/Discovery.h"

#include <string>

#include "device/HardwareId.h"

namespace tredlix {
namespace {

void LogOpenFailure(const DebugLog& log, const char* table, DeviceSlot slot, const OpenResult& opened) {
  // Code 0 means the handle is usable, so a successful open logs nothing.
  if (opened.ErrorCode != 0) {
    log.WriteLog(std::string("Error at ") + table + "[" + std::to_string(slot.Number) +
                 "] = CreateFile(...). ErrorStatus = " + std::to_string(opened.ErrorCode));
  }
}

// Opens the interface into the slot and asks it for its version and pedal count.
FoundDevice TakeDevice(const HidInterfaceEntry& entry, DeviceSlot slot, DeviceTable& table, DeviceCommands& commands,
                       const DebugLog& log) {
  const SlotOpenResult opened = table.Open(slot, entry.Path);
  LogOpenFailure(log, "WriteHandle", slot, opened.Write);
  LogOpenFailure(log, "ReadHandle", slot, opened.Read);
  FoundDevice device;
  device.Slot = slot;
  device.AccessDenied = opened.Write.AccessDenied || opened.Read.AccessDenied;
  device.Path = entry.Path;
  device.SerialNumber = entry.SerialNumber;
  // Both questions are asked even if opening or the first answer failed. The device keeps its slot
  // either way, with FailedExchanges at 0, 1 or 2 and default values for what is missing.
  if (const auto version = commands.ReadFirmwareVersion(slot)) {
    device.Version = *version;
  } else {
    ++device.FailedExchanges;
  }
  if (const auto count = commands.ReadPedalCount(slot)) {
    device.PedalCount = *count;
  } else {
    ++device.FailedExchanges;
  }
  return device;
}

DiscoveryOutcome OutcomeOf(std::size_t deviceCount) {
  return deviceCount == 0   ? DiscoveryOutcome::NoDevice
         : deviceCount == 1 ? DiscoveryOutcome::OneDevice
                            : DiscoveryOutcome::SeveralDevices;
}

}  // namespace

DiscoveryResult RunDiscovery(HidEnumerator& enumerator, DeviceTable& table, DeviceCommands& commands,
                             const DebugLog& log) {
  // Slots are numbered afresh, so a run finding fewer devices would otherwise leave old handles
  // open in the higher slots.
  table.CloseAll();
  DiscoveryResult result;
  const HidEnumeration listing = enumerator.Enumerate();
  for (const HidInterfaceEntry& entry : listing.Interfaces) {
    // Only the first string of a multi-string identifier list counts.
    const std::string hardwareId = entry.HardwareId.substr(0, entry.HardwareId.find('\0'));
    // Logged before the filter, so the log also shows interfaces that are passed over.
    log.WriteLog("DeviceIDFromRegistry = " + hardwareId);
    if (!MatchesDeviceFamily(hardwareId)) {
      continue;
    }
    // With 127 devices held, the next slot would be 128, beyond the table. The loop goes on so
    // that each further match is logged too.
    if (result.Devices.size() == HighestDeviceSlot) {
      log.WriteLog("All " + std::to_string(HighestDeviceSlot) + " device slots are taken; " + entry.Path +
                   " is left out");
      continue;
    }
    // Slot 0 is unused: the first device gets 1, and the list's size is always the last slot
    // taken.
    const DeviceSlot slot{static_cast<int>(result.Devices.size()) + 1};
    result.Devices.push_back(TakeDevice(entry, slot, table, commands, log));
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
      // Returns early so that OutcomeOf cannot replace the error; devices already taken stay in
      // the result.
      result.Outcome = DiscoveryOutcome::EnumerationError;
      return result;
  }
  result.Outcome = OutcomeOf(result.Devices.size());
  return result;
}

}  // namespace tredlix
