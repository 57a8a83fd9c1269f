#pragma once

namespace tredlix {

struct MainWindowParts;

// A pedal's standard button: open a new standard dialog for it and, when the user
// chose to write, send the pedal's record to the device.
void SetPedalStandard(MainWindowParts& parts, int pedalNo);

// A pedal's advanced button: show the pedal's advanced dialog (a new one unless the pedal
// keeps one) and, when the user chose to write, send the record and its additional data.
void SetPedalAdvanced(MainWindowParts& parts, int pedalNo);

}  // namespace tredlix
