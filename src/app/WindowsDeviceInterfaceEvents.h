#pragma once

#include <memory>
#include <string>

#include "app/DeviceInterfaceEvents.h"

namespace tredlix {

// The class of the hidden window that receives the notifications, for tests that send it some.
inline constexpr wchar_t DeviceNotificationWindowClass[] = L"TredlixDeviceNotifications";

struct WindowsDeviceInterfaceEventsResult {
  std::unique_ptr<DeviceInterfaceEventSource> Source;  // null on error
  std::string Error;
};

// The HID device interfaces that arrive or go, as the system notifies a window of ours.
WindowsDeviceInterfaceEventsResult OpenWindowsDeviceInterfaceEvents();

}  // namespace tredlix
