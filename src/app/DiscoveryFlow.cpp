#include "app/DiscoveryFlow.h"

#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "app/MainWindowParts.h"
#include "app/MainWindowTexts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "app/WindowDevice.h"
#include "app/WindowState.h"
#include "device/Discovery.h"
#include "model/FirmwareGate.h"
#include "tredlix/BuildConfig.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

bool Usable(const FoundDevice& device) {
  return CheckDevice(device.Version.Major, device.PedalCount) == DeviceAcceptance::Accepted;
}

// A device the system would not let us open: on Linux, a missing udev rule.
bool AnyAccessDenied(const std::vector<FoundDevice>& devices) {
  return std::any_of(devices.begin(), devices.end(), [](const FoundDevice& device) { return device.AccessDenied; });
}

void Present(MainWindowParts& parts, const DiscoveryResult& result, DiscoveryTrigger trigger) {
  QListWidget& list = parts.View.DeviceList();
  list.clear();
  parts.State.Devices = result.Devices;
  if (result.Outcome == DiscoveryOutcome::NoDevice) {
    if (trigger == DiscoveryTrigger::FindButton) {
      ShowWarning(parts.Prompts, texts::NoDevice());
    }
    return;
  }
  const auto deviceCount = static_cast<int>(result.Devices.size());
  parts.View.SetMessage(texts::DevicesFound(deviceCount));
  for (const FoundDevice& device : result.Devices) {
    list.addItem(texts::DeviceListEntry(device.Slot.Number, device.PedalCount));
  }
  if (result.Outcome == DiscoveryOutcome::OneDevice &&
      (trigger == DiscoveryTrigger::FindButton || Usable(result.Devices.front()))) {
    // Selecting the entry runs the selection flow, which reads the device at once.
    list.setCurrentRow(0);
  } else {
    list.setEnabled(true);
  }
}

// The window reset and the questions to the devices found.
DiscoveryResult AskDevices(MainWindowParts& parts, DiscoveryTrigger trigger) {
  parts.View.FindButton().setEnabled(false);
  parts.Poll.Stop();
  parts.View.Menu().InitialSettings().setEnabled(false);
  parts.View.ShowWithoutDevice();
  DiscoveryResult result = parts.Device.Discover();
  // A device plugged in that does not answer is not worth a message.
  if (trigger == DiscoveryTrigger::FindButton) {
    for (const FoundDevice& device : result.Devices) {
      for (int failure = 0; failure < device.FailedExchanges; ++failure) {
        parts.Device.AnswerFailure();
      }
    }
  }
  return result;
}

// What was found, in the list and the message area; a device it chooses is read at once.
void PresentDevices(MainWindowParts& parts, const DiscoveryResult& result, DiscoveryTrigger trigger) {
  // After an enumeration error the list keeps its old entries, disabled, and nothing is said.
  if (result.Outcome != DiscoveryOutcome::EnumerationError) {
    Present(parts, result, trigger);
    if (build::RunsOnLinux && AnyAccessDenied(result.Devices)) {
      ShowWarning(parts.Prompts, texts::NoPermissionToOpen());
    }
  }
  parts.View.FindButton().setEnabled(true);
}

}  // namespace

void FindDevices(MainWindowParts& parts, DiscoveryTrigger trigger) {
  PresentDevices(parts, AskDevices(parts, trigger), trigger);
}

}  // namespace tredlix
