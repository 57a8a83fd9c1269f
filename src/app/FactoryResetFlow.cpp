/*
 * Asks for consent, has the device restore its factory state, then copies the settings it returns
 * into the window's state and view. The poll is paused from before the exchange until the outcome
 * has been reported, on both paths.
 */
#include "app/FactoryResetFlow.h"

#include "app/MainWindowParts.h"
#include "app/MainWindowTexts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "app/WindowDevice.h"
#include "app/WindowReset.h"
#include "app/WindowState.h"
#include "log/DebugLog.h"
#include "ui/UiPrompts.h"

namespace tredlix {

void RestoreFactorySettings(MainWindowParts& parts) {
  const PromptAnswer answer =
      parts.Prompts.ShowMessage({MessageCaption(), texts::FactoryResetQuestion(), PromptIcon::Question,
                                 PromptButtons::OkCancel, PromptAnswer::Cancel});
  if (answer != PromptAnswer::Ok) {
    return;
  }
  parts.Log.WriteLog("The selected Tredlix is returning to the initial state in time of factory shipment.");
  parts.Poll.SetPaused(true);

  WindowState& state = parts.State;
  const auto pedals = state.Pedals.begin();
  // Passes copies of the settings in use, so the stored ones stay unchanged if the reset fails.
  const auto reset = parts.Device.RestoreFactorySettings({pedals, pedals + PedalsWorkedWith(state.PedalCount)});
  if (!reset) {
    ResetWindowAfterFailure(parts.View, parts.Poll);
    ShowWarning(parts.Prompts, texts::FactoryResetFailed());
  } else {
    for (std::size_t pedal = 0; pedal < reset->size(); ++pedal) {
      state.Pedals.at(pedal) = (*reset)[pedal];
      parts.View.DescribePedal(static_cast<int>(pedal), state.Pedals.at(pedal));
    }
    // Clears the flag of the whole array, not just of the pedals returned.
    state.AdvancedDialogKept.fill(false);
    ShowInformation(parts.Prompts, texts::FactoryResetDone());
  }
  parts.Poll.SetPaused(false);
}

}  // namespace tredlix
