#include "app/PedalStatePoll.h"

#include <optional>

#include "app/MainWindowView.h"
#include "app/WindowReset.h"
#include "device/DeviceCommands.h"

namespace tredlix {

PedalStatePoll::PedalStatePoll(QObject& owner, MainWindowView& view, DeviceCommands& commands)
    : view_(view), commands_(commands), timer_(&owner) {
  timer_.setObjectName(QStringLiteral("timerCheckPedal"));
  timer_.setInterval(IntervalMs);
}

void PedalStatePoll::Tick() {
  if (timerIsProhibited_) {
    return;
  }
  // Off while our own exchange runs, so that no tick starts inside it.
  Stop();
  const std::optional<std::uint8_t> pressed = commands_.ReadPressedPedals();
  if (!pressed) {
    ResetWindowAfterFailure(view_, *this);
    return;
  }
  view_.ShowPressedPedals(*pressed);
  Start();
}

}  // namespace tredlix
