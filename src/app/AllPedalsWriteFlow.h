#pragma once

namespace tredlix {

struct MainWindowParts;

// A folder saved as "save all pedals" or tredlixctl's backup saves one, checked whole, its
// changes shown, then written to the chosen device's pedals and each read back.
void WriteAllPedalsFromFolder(MainWindowParts& parts);

// The chosen device's pedals written to another foot switch listed, the same way.
void CopyToAnotherFootSwitch(MainWindowParts& parts);

}  // namespace tredlix
