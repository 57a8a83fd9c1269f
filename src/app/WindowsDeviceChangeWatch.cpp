/*
 * Connects the Windows device interface notifications to a DeviceInterfaceWatch. When the window
 * or its registration fails, the reason is logged and the result is null.
 */
#include "app/DeviceChangeWatch.h"
#include "app/DeviceInterfaceWatch.h"
#include "app/WindowsDeviceInterfaceEvents.h"
#include "log/DebugLog.h"

namespace tredlix {

std::unique_ptr<DeviceChangeWatch> WatchSystemDeviceChanges(const DebugLog& log) {
  WindowsDeviceInterfaceEventsResult events = OpenWindowsDeviceInterfaceEvents();
  if (!events.Source) {
    log.WriteLog("No watch of plugged-in devices: " + events.Error);
    return nullptr;
  }
  return std::make_unique<DeviceInterfaceWatch>(std::move(events.Source));
}

}  // namespace tredlix
