/*
 * Takes the row chosen in the device list to a window ready for work: stop the poll, blank the
 * window, choose and check the device, then lay out and read its pedals. A refusal or a failed
 * read returns early, before the poll is started again. A list row is used as the index into the
 * found devices, so both must keep the same order.
 */
#include "app/SelectionFlow.h"

#include <QListWidget>

#include "app/MainWindowLayout.h"
#include "app/MainWindowParts.h"
#include "app/MainWindowTexts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "app/WindowDevice.h"
#include "app/WindowReset.h"
#include "app/WindowState.h"
#include "model/FirmwareGate.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

int SelectedRow(const QListWidget& list) {
  const auto selected = list.selectedItems();
  return selected.isEmpty() ? -1 : list.row(selected.constFirst());
}

// A refused device: no columns, no read; the user may pick another one.
void Refuse(MainWindowParts& parts, DeviceAcceptance acceptance, int pedalCount) {
  parts.View.SetMessage(QString());
  if (const QString refusal = texts::DeviceRefusal(acceptance, pedalCount); !refusal.isEmpty()) {
    ShowWarning(parts.Prompts, refusal);
  }
  // With a single device there is no other one to point the user to.
  parts.View.SetMessage(parts.State.Devices.size() == 1 ? texts::TryOutOffGuidance() : texts::OtherDeviceGuidance());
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
  // The poll reads from the chosen device too, so it must rest before the choice changes.
  parts.Poll.Stop();
  parts.View.ShowWithoutDevice();
  WindowState& state = parts.State;
  const FoundDevice& device = state.Devices.at(static_cast<std::size_t>(row));
  parts.Device.Choose(device.Slot);
  const int pedalCount = device.PedalCount;
  state.PedalCount = pedalCount;
  const DeviceAcceptance acceptance = CheckDevice(device.Version.Major, pedalCount);
  if (acceptance != DeviceAcceptance::Accepted) {
    Refuse(parts, acceptance, pedalCount);
    giveFocusBack();
    return;
  }

  parts.View.ApplyLayout(LayoutForPedalCount(pedalCount));
  parts.View.ShowPedalTexts(pedalCount);
  parts.View.SetMessage(texts::SelectedDeviceGuidance(state.Devices.size() == 1, pedalCount));

  // Each column is enabled once its own pedal has been read. If the read of pedal 2 fails, the
  // records of pedals 0 and 1 have already been replaced.
  for (int pedal = 0; pedal < PedalsWorkedWith(pedalCount); ++pedal) {
    const auto setting = parts.Device.ReadPedal(pedal);
    if (!setting) {
      ResetWindowAfterFailure(parts.View, parts.Poll);
      return;
    }
    state.Pedals.at(static_cast<std::size_t>(pedal)) = *setting;
    parts.View.DescribePedal(pedal, *setting);
    parts.View.Column(pedal).SetEnabled(true);
  }
  // Advanced dialogs kept from before would show settings older than those just read; cleared
  // flags make the next opening build a new one.
  state.AdvancedDialogKept.fill(false);
  parts.View.Menu().EnableDeviceItems(state.Devices.size() > 1);
  // The list is enabled before the focus returns, because Qt gives no keyboard focus to a disabled
  // widget.
  list.setEnabled(true);
  giveFocusBack();
  parts.Poll.Start();
}

}  // namespace tredlix
