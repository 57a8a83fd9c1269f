#pragma once

namespace tredlix {

struct MainWindowParts;

// A pedal's standard button: open a new standard dialog for it and, when the user
// chose to write, send the pedal's record to the device.
void SetPedalStandard(MainWindowParts& parts, int pedalNo);

// A pedal's advanced button: show the pedal's advanced dialog (a new one unless the pedal
// keeps one) and, when the user chose to write, send the record and its additional data.
void SetPedalAdvanced(MainWindowParts& parts, int pedalNo);

// The pedal's advanced dialog: a new one when asked for `fresh` or when the pedal keeps none.
void ShowAdvancedDialog(MainWindowParts& parts, int pedalNo, bool fresh);

// Sends the record of the pedal (and for a multiple output its additional data); on
// success describes it when asked to and names the pedal, on failure leaves the window
// without a device (the exchange has shown the communication error).
void WritePedalToDevice(MainWindowParts& parts, int pedalNo, bool describeAfterWrite);

}  // namespace tredlix
