#include "app/PedalStatePoll.h"

#include "app/MainWindowView.h"
#include "app/WindowReset.h"
#include "device/DeviceCommands.h"

namespace tredlix {

PedalStatePoll::PedalStatePoll(QObject& owner, MainWindowView& view, DeviceCommands& commands)
    : view_(view), commands_(commands), timerCheckPedal_(&owner) {
  timerCheckPedal_.setObjectName(QStringLiteral("timerCheckPedal"));
  timerCheckPedal_.setInterval(IntervalMs);
}

void PedalStatePoll::Tick() {
  if (TimerIsProhibited_) {
    return;
  }
  // Off while our own exchange runs, so that no tick starts inside it.
  Stop();
  std::uint8_t pressed = 0;
  if (commands_.ReadPedalState(pressed)) {
    ResetWindowAfterFailure(view_, *this);
    return;
  }
  view_.ShowPressedPedals(pressed);
  Start();
}

}  // namespace tredlix
