#pragma once

namespace tredlix {

struct MainWindowParts;

// The find button: look for the devices and present them in the list and the message area.
void FindDevices(MainWindowParts& parts);

}  // namespace tredlix
