#include "app/PluggedDeviceDiscovery.h"

#include <QListWidget>
#include <QPushButton>

#include "app/DiscoveryFlow.h"
#include "app/MainWindowParts.h"
#include "app/MainWindowView.h"
#include "app/OpenPromptCount.h"
#include "app/SettingForms.h"
#include "app/WindowDevice.h"

namespace tredlix {

PluggedDeviceDiscovery::PluggedDeviceDiscovery(QObject& owner, MainWindowParts& parts, const OpenPromptCount& prompts)
    : parts_(parts), prompts_(prompts), settle_(&owner) {
  settle_.setSingleShot(true);
  settle_.setInterval(SettleMs);
  QObject::connect(&settle_, &QTimer::timeout, &owner, [this] { DiscoverIfWaiting(); });
}

void PluggedDeviceDiscovery::DevicesChanged() {
  pending_ = true;
  settle_.start();
}

void PluggedDeviceDiscovery::WindowMayBeWaiting() {
  if (pending_) {
    settle_.start();  // after the flow that closed the prompt has finished
  }
}

bool PluggedDeviceDiscovery::WindowWaitsForUser() const {
  // The find button is off while it searches and in try-out mode.
  return !prompts_.AnyOpen() && !parts_.Forms.AnyOnScreen() && parts_.View.FindButton().isEnabled() &&
         parts_.View.DeviceList().selectedItems().isEmpty() && !parts_.Device.TryingOut();
}

void PluggedDeviceDiscovery::DiscoverIfWaiting() {
  if (!pending_ || !WindowWaitsForUser()) {
    return;
  }
  pending_ = false;
  // Reading the pedals of the device it chooses fails aloud, as every exchange with a chosen device does.
  FindDevices(parts_, DiscoveryTrigger::DeviceChange);
}

}  // namespace tredlix
