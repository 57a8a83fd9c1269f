#include "app/DeviceInterfaceWatch.h"

#include <QTimer>

namespace tredlix {

DeviceInterfaceWatch::DeviceInterfaceWatch(std::unique_ptr<DeviceInterfaceEventSource> source)
    : source_(std::move(source)) {
  source_->Start([this](std::string_view interfaceName) { Notice(interfaceName); });
}

void DeviceInterfaceWatch::Notice(std::string_view interfaceName) {
  if (changePending_ || !IsPedalInterfaceName(interfaceName)) {
    return;
  }
  changePending_ = true;
  // Said once the interfaces that came with this one have been seen.
  QTimer::singleShot(0, this, [this] {
    changePending_ = false;
    emit DevicesChanged();
  });
}

}  // namespace tredlix
