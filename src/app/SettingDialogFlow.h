#pragma once

#include "model/PedalSetting.h"

namespace tredlix {

struct MainWindowParts;

// A pedal's standard button: open a new standard dialog for it and, when the user
// chose to write, send the pedal's setting to the device.
void SetPedalStandard(MainWindowParts& parts, int pedalNo);

// A pedal's advanced button: show the pedal's advanced dialog (a new one unless the pedal
// keeps one) and, when the user chose to write, send the setting and its additional data.
void SetPedalAdvanced(MainWindowParts& parts, int pedalNo);

// How a setting dialog ended: whether the user chose to write, and the setting it holds then: as
// written, or as loaded with the corrections of its load.
struct DialogAnswer {
  bool Write = false;
  PedalSetting Setting;
};

// The pedal's advanced dialog, shown with this setting: the one the pedal keeps, as the user left
// it, unless the setting comes from a settings file, which a new dialog asks the user to check.
DialogAnswer AskInAdvancedDialog(MainWindowParts& parts, int pedalNo, const PedalSetting& setting,
                                 bool fromSettingsFile);

// Sends the pedal's setting (and for a multiple output its additional data); on success
// describes it when asked to and names the pedal, on failure leaves the window without a
// device (the communication error has been shown).
void WritePedalToDevice(MainWindowParts& parts, int pedalNo, bool describeAfterWrite);

}  // namespace tredlix
