#pragma once

namespace tredlix {

class DebugLog;
class MainWindowView;
class PedalStatePoll;
class UiPrompts;
class WindowDevice;
struct SettingForms;
struct WindowState;

// What the main window's flows work with.
struct MainWindowParts {
  MainWindowView& View;
  WindowState& State;
  WindowDevice& Device;
  PedalStatePoll& Poll;
  UiPrompts& Prompts;
  const DebugLog& Log;
  SettingForms& Forms;
};

}  // namespace tredlix
