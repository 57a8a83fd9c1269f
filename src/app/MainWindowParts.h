#pragma once

namespace tredlix {

class DebugLog;
class DeviceLink;
class MainWindowView;
class PedalStatePoll;
class UiPrompts;
struct ProcessState;
struct SettingForms;

// What the main window's flows work with.
struct MainWindowParts {
  MainWindowView& View;
  ProcessState& State;
  DeviceLink& Link;
  PedalStatePoll& Poll;
  UiPrompts& Prompts;
  const DebugLog& Log;
  SettingForms& Forms;
};

}  // namespace tredlix
