#include "app/TryOutMode.h"

#include <QPushButton>

#include "app/MainWindowParts.h"
#include "app/MainWindowTexts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "device/DeviceLink.h"
#include "model/FactorySettings.h"

namespace tredlix {
namespace {

constexpr int TryOutSlot = 1;
constexpr int TryOutPedals = 3;

}  // namespace

void SwitchTryOutOn(MainWindowParts& parts) {
  parts.Poll.Stop();
  parts.Link.Exchange().SetTryingFunctions(true);
  parts.Poll.SetTimerIsProhibited(true);
  MainWindowView& view = parts.View;
  view.InitializeControls();

  ProcessState& state = parts.State;
  // The records change under the kept advanced dialogs.
  state.AdvancedSettingExisting.fill(false);
  state.SelectedTredlix = TryOutSlot;
  state.NumberOfPedals.at(TryOutSlot) = TryOutPedals;
  for (int pedal = 0; pedal < TryOutPedals; ++pedal) {
    ApplyFactorySetting(pedal, state.Pedals.at(static_cast<std::size_t>(pedal)));
  }

  view.FindButton().setEnabled(false);
  view.SetMessageAlert(true);
  view.SetMessage(texts::TryOutGuidance());
  view.ShowPedalTexts(TryOutPedals);
  view.Menu().EnableDeviceItems();
  for (int pedal = 0; pedal < TryOutPedals; ++pedal) {
    state.SelectedPedalNo = pedal;
    WritePedalContents(view, state);
    view.Column(pedal).SetEnabled(true);
  }
}

void SwitchTryOutOff(MainWindowParts& parts) {
  parts.State.AdvancedSettingExisting.fill(false);
  MainWindowView& view = parts.View;
  view.InitializeControls();
  view.SetMessageAlert(false);
  view.SetMessage(texts::TryOutOffGuidance());
  view.FindButton().setEnabled(true);
  parts.Link.Exchange().SetTryingFunctions(false);
  parts.Poll.SetTimerIsProhibited(false);
}

}  // namespace tredlix
