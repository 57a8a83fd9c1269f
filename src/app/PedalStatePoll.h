#pragma once

#include <QTimer>

namespace tredlix {

class DeviceCommands;
class MainWindowView;

// The pressed-pedal indicator: every 10 ms, while the timer runs, ask the device which
// pedals are pressed and light up their columns.
class PedalStatePoll {
 public:
  PedalStatePoll(QObject& owner, MainWindowView& view, DeviceCommands& commands);

  static constexpr int IntervalMs = 10;

  QTimer& Timer() { return timerCheckPedal_; }
  void Start() { timerCheckPedal_.start(); }
  void Stop() { timerCheckPedal_.stop(); }

  // While set, a tick does nothing; command sequences set it for their duration.
  bool TimerIsProhibited() const { return TimerIsProhibited_; }
  void SetTimerIsProhibited(bool prohibited) { TimerIsProhibited_ = prohibited; }

  void Tick();

 private:
  MainWindowView& view_;
  DeviceCommands& commands_;
  QTimer timerCheckPedal_;
  bool TimerIsProhibited_ = false;
};

}  // namespace tredlix
