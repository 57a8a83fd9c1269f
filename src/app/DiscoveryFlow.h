#pragma once

#include "device/Discovery.h"

namespace tredlix {

struct MainWindowParts;

enum class DiscoveryTrigger {
  FindButton,
  // A pedal plugged in or out: nothing is said when no usable device is found, and a device
  // the window cannot work with is listed, not chosen.
  DeviceChange,
};

// Look for the devices and present them in the list and the message area.
void FindDevices(MainWindowParts& parts, DiscoveryTrigger trigger);

// The two steps of FindDevices, for a caller that handles the failures of the first step
// apart from those of the second: the window reset and the questions to the devices found,
// then their presentation, which reads the pedals of a device it chooses. The find button is
// off from the first step until the end of the second.
DiscoveryResult AskDevices(MainWindowParts& parts, DiscoveryTrigger trigger);
void PresentDevices(MainWindowParts& parts, const DiscoveryResult& result, DiscoveryTrigger trigger);

}  // namespace tredlix
