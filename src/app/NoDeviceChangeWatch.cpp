#include "app/DeviceChangeWatch.h"

namespace tredlix {

// Windows (RegisterDeviceNotification) and macOS (IOKit) have no watch yet: the find button finds
// the pedals there.
std::unique_ptr<DeviceChangeWatch> WatchSystemDeviceChanges(const DebugLog&) { return nullptr; }

}  // namespace tredlix
