/*
 * Asks the device for its pressed pedals on each tick and lights up their columns. The timer runs
 * while two independent flags hold, one set by the command flows and one by the window's
 * visibility, so neither side needs to know the other's state.
 */
#include "app/PedalStatePoll.h"

#include "app/MainWindowView.h"
#include "app/WindowDevice.h"
#include "app/WindowReset.h"

namespace tredlix {

PedalStatePoll::PedalStatePoll(QObject& owner, MainWindowView& view, WindowDevice& device)
    : view_(view), device_(device), timer_(&owner) {
  timer_.setObjectName(QStringLiteral("timerCheckPedal"));
  timer_.setInterval(IntervalMs);
}

void PedalStatePoll::Start() {
  started_ = true;
  UpdateTimer();
}

void PedalStatePoll::Stop() {
  started_ = false;
  UpdateTimer();
}

void PedalStatePoll::SetSeen(bool seen) {
  // Starting a running QTimer begins its period anew, so an unchanged value is dropped.
  if (seen != seen_) {
    seen_ = seen;
    UpdateTimer();
  }
}

void PedalStatePoll::UpdateTimer() {
  if (started_ && seen_) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

void PedalStatePoll::Tick() {
  if (paused_) {
    return;
  }
  // Off while our own exchange runs, so that no tick starts inside it.
  Stop();
  const auto pressed = device_.ReadPressedPedals();
  if (!pressed) {
    ResetWindowAfterFailure(view_, *this);
    return;
  }
  view_.ShowPressedPedals(*pressed);
  // Reached after a successful read only; if the window went out of sight meanwhile, the timer
  // stays off.
  Start();
}

}  // namespace tredlix
