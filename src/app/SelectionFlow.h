#pragma once

namespace tredlix {

struct MainWindowParts;

// A device chosen in the list: check it, lay the window out for its pedals, read them all.
void SelectDevice(MainWindowParts& parts);

}  // namespace tredlix
