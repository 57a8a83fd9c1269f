#pragma once

namespace tredlix {

struct MainWindowParts;

enum class DiscoveryTrigger {
  FindButton,
  // A pedal plugged in or out: nothing is said when no usable device is found, and a device
  // the window cannot work with is listed, not chosen.
  DeviceChange,
};

// Look for the devices and present them in the list and the message area; a device it chooses
// is read at once. The find button is off meanwhile.
void FindDevices(MainWindowParts& parts, DiscoveryTrigger trigger);

}  // namespace tredlix
