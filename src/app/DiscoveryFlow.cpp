#include "app/DiscoveryFlow.h"

#include <QListWidget>
#include <QPushButton>

#include "app/MainWindowParts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "device/DeviceLink.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

void Present(MainWindowParts& parts, const DiscoveryResult& result) {
  QListWidget& list = parts.View.DeviceList();
  list.clear();
  if (result.Outcome == DiscoveryOutcome::NoDevice) {
    ShowWarning(parts.Prompts, ToQString(result.MessageText));
    return;
  }
  parts.View.SetMessage(ToQString(result.MessageText));
  for (const auto& entry : result.ListEntries) {
    list.addItem(ToQString(entry));
  }
  if (result.Outcome == DiscoveryOutcome::OneDevice) {
    // Selecting the entry runs the selection flow, which reads the device at once.
    list.setCurrentRow(0);
  } else {
    list.setEnabled(true);
  }
}

}  // namespace

void FindDevices(MainWindowParts& parts) {
  QPushButton& find = parts.View.FindButton();
  find.setEnabled(false);
  parts.Poll.Stop();
  parts.View.Menu().InitialSettings().setEnabled(false);
  parts.View.InitializeControls();

  const DiscoveryResult result = parts.Link.RunDiscovery();
  // After an enumeration error the list keeps its old entries, disabled, and nothing is said.
  if (result.Outcome != DiscoveryOutcome::EnumerationError) {
    Present(parts, result);
  }
  find.setEnabled(true);
}

}  // namespace tredlix
