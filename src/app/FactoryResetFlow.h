#pragma once

namespace tredlix {

struct MainWindowParts;

// Asks, then writes every pedal's initial setting and restores the device's factory state.
void RestoreFactorySettings(MainWindowParts& parts);

}  // namespace tredlix
