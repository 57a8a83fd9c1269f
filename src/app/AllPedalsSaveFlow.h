#pragma once

namespace tredlix {

struct MainWindowParts;

// Every pedal's setting as held into a folder of settings files, as tredlixctl's backup writes
// one: an earlier save there is replaced, all or nothing, only after the user agrees.
void SaveAllPedals(MainWindowParts& parts);

}  // namespace tredlix
