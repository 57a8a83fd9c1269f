#include "app/SelectionFlow.h"

#include <QListWidget>

#include "app/MainWindowLayout.h"
#include "app/MainWindowParts.h"
#include "app/MainWindowTexts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "app/WindowReset.h"
#include "device/DeviceLink.h"
#include "dialogs/DisplayLanguage.h"
#include "model/FirmwareGate.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

int SelectedRow(const QListWidget& list) {
  const auto selected = list.selectedItems();
  return selected.isEmpty() ? -1 : list.row(selected.constFirst());
}

// A refused device: no columns, no read; the user may pick another one.
void Refuse(MainWindowParts& parts, const DeviceGateResult& gate) {
  parts.View.SetMessage(QString());
  if (!gate.Message.empty()) {
    ShowWarning(parts.Prompts, ToQString(gate.Message));
  }
  parts.View.SetMessage(parts.State.NumberOfTredlixes == 1 ? texts::TryOutOffGuidance() : texts::OtherDeviceGuidance());
  parts.View.DeviceList().setEnabled(true);
}

}  // namespace

void SelectDevice(MainWindowParts& parts) {
  QListWidget& list = parts.View.DeviceList();
  const int row = SelectedRow(list);
  if (row < 0) {
    return;
  }
  // The list is disabled while the device is read, which moves the focus away from it;
  // a keyboard user keeps choosing from the list.
  const bool listHadFocus = list.hasFocus();
  const auto giveFocusBack = [&list, listHadFocus] {
    if (listHadFocus) {
      list.setFocus();
    }
  };
  parts.Poll.Stop();
  parts.View.InitializeControls();
  ProcessState& state = parts.State;
  state.SelectedTredlix = row + 1;

  const int slot = state.SelectedTredlix;
  const int numberOfPedals = state.SelectedNumberOfPedals();
  const DeviceGateResult gate = CheckDevice(state.VersionNumberMajor.at(static_cast<std::size_t>(slot)),
                                            static_cast<std::uint8_t>(numberOfPedals), DisplayLanguage());
  if (gate.Acceptance != DeviceAcceptance::Accepted) {
    Refuse(parts, gate);
    giveFocusBack();
    return;
  }

  parts.View.ApplyLayout(LayoutForPedalCount(numberOfPedals));
  parts.View.ShowPedalTexts(numberOfPedals);
  parts.View.SetMessage(texts::SelectedDeviceGuidance(state.NumberOfTredlixes == 1, numberOfPedals));

  const ExchangeResult read = parts.Link.Commands().ReadAllPedals([&parts](int pedal) {
    WritePedalContents(parts.View, parts.State);
    parts.View.Column(pedal).SetEnabled(true);
  });
  if (read == ExchangeResult::Failed) {
    ResetWindowAfterFailure(parts.View, parts.Poll);
    return;
  }
  state.AdvancedSettingExisting.fill(false);
  parts.View.Menu().EnableDeviceItems();
  list.setEnabled(true);
  giveFocusBack();
  parts.Poll.Start();
}

}  // namespace tredlix
