#pragma once

namespace tredlix {

struct MainWindowParts;

// Try-out mode: a three-pedal device with its factory settings, which the window's commands
// pretend to reach: nothing is sent. Finding devices is impossible meanwhile.
void SwitchTryOutOn(MainWindowParts& parts);
void SwitchTryOutOff(MainWindowParts& parts);

}  // namespace tredlix
