/*
 * Switches the window into and out of try-out mode. Both ways drop the kept advanced dialogs and
 * put the view in its state without a device. Switching on then fills the first three pedal
 * records with factory settings and enables their columns; switching off brings the find button
 * back and leaves no device chosen.
 */
#include "app/TryOutMode.h"

#include <QPushButton>
#include <algorithm>

#include "app/MainWindowParts.h"
#include "app/MainWindowTexts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "app/WindowDevice.h"
#include "app/WindowState.h"
#include "model/FactorySettings.h"

namespace tredlix {
namespace {

constexpr int TryOutPedals = 3;

}  // namespace

void SwitchTryOutOn(MainWindowParts& parts) {
  // The running poll is stopped before the device changes its mode, and then paused for as long as
  // try-out lasts.
  parts.Poll.Stop();
  parts.Device.SetTryingOut(true);
  parts.Poll.SetPaused(true);
  MainWindowView& view = parts.View;
  view.ShowWithoutDevice();

  WindowState& state = parts.State;
  // The settings change under the kept advanced dialogs.
  state.AdvancedDialogKept.fill(false);
  state.PedalCount = TryOutPedals;
  // Only records 0 to 2 go through the factory settings and back; records of further pedals keep
  // their values.
  const auto factory = WithFactorySettings({state.Pedals.begin(), state.Pedals.begin() + TryOutPedals});
  std::copy(factory.begin(), factory.end(), state.Pedals.begin());

  view.FindButton().setEnabled(false);
  view.SetMessageAlert(true);
  view.SetMessage(texts::TryOutGuidance());
  view.ShowPedalTexts(TryOutPedals);
  view.Menu().EnableDeviceItems(false);
  // The texts are taken from the records, so the factory settings must be copied in before this
  // loop.
  for (int pedal = 0; pedal < TryOutPedals; ++pedal) {
    view.DescribePedal(pedal, state.Pedals.at(static_cast<std::size_t>(pedal)));
    view.Column(pedal).SetEnabled(true);
  }
}

void SwitchTryOutOff(MainWindowParts& parts) {
  parts.State.AdvancedDialogKept.fill(false);
  MainWindowView& view = parts.View;
  view.ShowWithoutDevice();
  view.SetMessageAlert(false);
  view.SetMessage(texts::TryOutOffGuidance());
  view.FindButton().setEnabled(true);
  parts.Device.SetTryingOut(false);
  parts.Poll.SetPaused(false);
}

}  // namespace tredlix
