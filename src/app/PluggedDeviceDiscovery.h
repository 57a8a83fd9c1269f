#pragma once

#include <QTimer>

namespace tredlix {

class OpenPromptCount;
struct MainWindowParts;

// Pedals plugged in or out are looked for as the find button looks for them, once the window
// waits for the user: no device chosen, no dialog or message open, not trying functions.
class PluggedDeviceDiscovery {
 public:
  PluggedDeviceDiscovery(QObject& owner, MainWindowParts& parts, const OpenPromptCount& prompts);

  // The settle time lets the events of one plug-in (one per interface) make one discovery.
  static constexpr int SettleMs = 100;

  void DevicesChanged();
  // The window may wait for the user again: a prompt closed, try-out mode ended.
  void WindowMayBeWaiting();

 private:
  bool WindowWaitsForUser() const;
  void DiscoverIfWaiting();

  MainWindowParts& parts_;
  const OpenPromptCount& prompts_;
  QTimer settle_;
  bool pending_ = false;
};

}  // namespace tredlix
