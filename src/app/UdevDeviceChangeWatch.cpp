/*
 * Connects udev's hidraw events to a HidrawEventWatch. When the monitor cannot be opened, the
 * reason is logged and null returned, so callers must check.
 */
#include "app/DeviceChangeWatch.h"
#include "app/HidrawEventWatch.h"
#include "app/UdevHidrawEvents.h"
#include "log/DebugLog.h"

namespace tredlix {

std::unique_ptr<DeviceChangeWatch> WatchSystemDeviceChanges(const DebugLog& log) {
  UdevHidrawEventsResult events = OpenUdevHidrawEvents();
  if (!events.Source) {
    log.WriteLog("No watch of plugged-in devices: " + events.Error);
    return nullptr;
  }
  return std::make_unique<HidrawEventWatch>(std::move(events.Source));
}

}  // namespace tredlix
