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

  QTimer& Timer() { return timer_; }
  // The command flows start and stop the poll; it runs while started and seen.
  void Start();
  void Stop();
  // Nobody looks at a minimized or hidden window: the poll rests, and seen again it catches up
  // within one period.
  void SetSeen(bool seen);

  // While set, a tick does nothing; command sequences set it for their duration.
  bool TimerIsProhibited() const { return timerIsProhibited_; }
  void SetTimerIsProhibited(bool prohibited) { timerIsProhibited_ = prohibited; }

  void Tick();

 private:
  MainWindowView& view_;
  DeviceCommands& commands_;
  void UpdateTimer();

  QTimer timer_;
  bool timerIsProhibited_ = false;
  bool started_ = false;
  bool seen_ = true;
};

}  // namespace tredlix
