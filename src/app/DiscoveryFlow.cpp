#include "app/DiscoveryFlow.h"

#include <QListWidget>
#include <QPushButton>

#include "app/MainWindowParts.h"
#include "app/MainWindowTexts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "device/DeviceLink.h"
#include "dialogs/DisplayLanguage.h"
#include "model/FirmwareGate.h"
#include "tredlix/BuildConfig.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

bool Usable(const ProcessState& state, int slot) {
  const auto index = static_cast<std::size_t>(slot);
  return CheckDevice(state.VersionNumberMajor.at(index), state.NumberOfPedals.at(index), DisplayLanguage())
             .Acceptance == DeviceAcceptance::Accepted;
}

// A device the system would not let us open: on Linux, a missing udev rule.
bool AnyAccessDenied(const MainWindowParts& parts) {
  for (int slot = 1; slot <= parts.State.NumberOfTredlixes; ++slot) {
    if (parts.Link.Table().AccessDenied(slot)) {
      return true;
    }
  }
  return false;
}

void Present(MainWindowParts& parts, const DiscoveryResult& result, DiscoveryTrigger trigger) {
  QListWidget& list = parts.View.DeviceList();
  list.clear();
  if (result.Outcome == DiscoveryOutcome::NoDevice) {
    if (trigger == DiscoveryTrigger::FindButton) {
      ShowWarning(parts.Prompts, texts::NoDevice());
    }
    return;
  }
  const auto deviceCount = static_cast<int>(result.PedalCounts.size());
  parts.View.SetMessage(texts::DevicesFound(deviceCount));
  for (int slot = 1; slot <= deviceCount; ++slot) {
    list.addItem(texts::DeviceListEntry(slot, result.PedalCounts[static_cast<std::size_t>(slot - 1)]));
  }
  if (result.Outcome == DiscoveryOutcome::OneDevice &&
      (trigger == DiscoveryTrigger::FindButton || Usable(parts.State, 1))) {
    // Selecting the entry runs the selection flow, which reads the device at once.
    list.setCurrentRow(0);
  } else {
    list.setEnabled(true);
  }
}

}  // namespace

void FindDevices(MainWindowParts& parts, DiscoveryTrigger trigger) {
  PresentDevices(parts, AskDevices(parts), trigger);
}

DiscoveryResult AskDevices(MainWindowParts& parts) {
  parts.View.FindButton().setEnabled(false);
  parts.Poll.Stop();
  parts.View.Menu().InitialSettings().setEnabled(false);
  parts.View.InitializeControls();
  return parts.Link.RunDiscovery();
}

void PresentDevices(MainWindowParts& parts, const DiscoveryResult& result, DiscoveryTrigger trigger) {
  // After an enumeration error the list keeps its old entries, disabled, and nothing is said.
  if (result.Outcome != DiscoveryOutcome::EnumerationError) {
    Present(parts, result, trigger);
    if (build::RunsOnLinux && AnyAccessDenied(parts)) {
      ShowWarning(parts.Prompts, texts::NoPermissionToOpen());
    }
  }
  parts.View.FindButton().setEnabled(true);
}

}  // namespace tredlix
