#pragma once

#include <QTimer>

namespace tredlix {

class MainWindowView;
class WindowDevice;

// The pressed-pedal indicator: every 10 ms, while the timer runs, ask the device which
// pedals are pressed and light up their columns.
class PedalStatePoll {
 public:
  PedalStatePoll(QObject& owner, MainWindowView& view, WindowDevice& device);

  static constexpr int IntervalMs = 10;

  QTimer& Timer() { return timer_; }
  // The command flows start and stop the poll; it runs while started and seen.
  void Start();
  void Stop();
  // Nobody looks at a minimized or hidden window: the poll rests, and seen again it catches up
  // within one period.
  void SetSeen(bool seen);

  // While paused, a tick does nothing: command sequences pause the poll for their duration, and a
  // tick may come while one of their messages is up.
  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  void Tick();

 private:
  MainWindowView& view_;
  WindowDevice& device_;
  void UpdateTimer();

  QTimer timer_;
  bool paused_ = false;
  bool started_ = false;
  bool seen_ = true;
};

}  // namespace tredlix
