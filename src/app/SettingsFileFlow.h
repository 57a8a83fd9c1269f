#pragma once

namespace tredlix {

struct MainWindowParts;

// "設定をファイルに保存する": the pedal's record as held in memory into a settings file.
void SavePedalToFile(MainWindowParts& parts, int pedalNo);

// "設定をファイルから読み出す": a settings file into the pedal's record, confirmed in a new
// advanced dialog and then written to the device; cancelled, the record is as before.
void WriteFileToPedal(MainWindowParts& parts, int pedalNo);

}  // namespace tredlix
