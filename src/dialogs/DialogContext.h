#pragma once

namespace tredlix {

class DebugLog;
class UiPrompts;

// What a setting dialog works with besides the setting it edits: the prompts it asks through and
// the debug log. It never reaches the device.
struct DialogContext {
  UiPrompts& Prompts;
  const DebugLog& Log;
};

}  // namespace tredlix
