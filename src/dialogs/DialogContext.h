#pragma once

namespace tredlix {

class DebugLog;
class UiPrompts;
struct ProcessState;

// What a setting dialog works with: the records and flags it edits, the prompts it
// asks through and the debug log. It never reaches the device.
struct DialogContext {
  ProcessState& State;
  UiPrompts& Prompts;
  const DebugLog& Log;
};

}  // namespace tredlix
