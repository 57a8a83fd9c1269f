#include "app/DeviceChangeWatch.h"

namespace tredlix {

// macOS (IOKit) has no watch yet: the find button finds the pedals there.
std::unique_ptr<DeviceChangeWatch> WatchSystemDeviceChanges(const DebugLog&) { return nullptr; }

}  // namespace tredlix
