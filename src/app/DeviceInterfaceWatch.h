#pragma once

#include <memory>
#include <string_view>

#include "app/DeviceChangeWatch.h"
#include "app/DeviceInterfaceEvents.h"

namespace tredlix {

// Says when a pedal's device interface arrived or went. Each interface of a pedal comes on its
// own, one after the other: those that come in one go make one change.
class DeviceInterfaceWatch : public DeviceChangeWatch {
  Q_OBJECT

 public:
  explicit DeviceInterfaceWatch(std::unique_ptr<DeviceInterfaceEventSource> source);

 private:
  void Notice(std::string_view interfaceName);

  std::unique_ptr<DeviceInterfaceEventSource> source_;
  bool changePending_ = false;
};

}  // namespace tredlix
