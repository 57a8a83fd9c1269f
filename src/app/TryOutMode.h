#pragma once

namespace tredlix {

struct MainWindowParts;

// Try-out mode: a three-pedal device with its initial settings that every exchange
// pretends to reach. Finding devices is impossible meanwhile.
void SwitchTryOutOn(MainWindowParts& parts);
void SwitchTryOutOff(MainWindowParts& parts);

}  // namespace tredlix
