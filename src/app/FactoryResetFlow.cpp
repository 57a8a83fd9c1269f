#include "app/FactoryResetFlow.h"

#include "app/MainWindowParts.h"
#include "app/MainWindowTexts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "app/WindowReset.h"
#include "device/DeviceLink.h"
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
  parts.Poll.SetTimerIsProhibited(true);

  const ExchangeResult reset =
      parts.Link.Commands().FactoryReset([&parts](int) { WritePedalContents(parts.View, parts.State); });
  if (reset == ExchangeResult::Failed) {
    ResetWindowAfterFailure(parts.View, parts.Poll);
    ShowWarning(parts.Prompts, texts::FactoryResetFailed());
  } else {
    parts.State.AdvancedSettingExisting.fill(false);
    ShowInformation(parts.Prompts, texts::FactoryResetDone());
  }
  parts.Poll.SetTimerIsProhibited(false);
}

}  // namespace tredlix
