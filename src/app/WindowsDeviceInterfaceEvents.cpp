/*
 * Turns Windows device notifications for HID interfaces into calls of a receiver with the
 * interface's name. OpenWindowsDeviceInterfaceEvents registers the window class, creates the
 * hidden window and subscribes it, then gives both handles to a DeviceNotificationWindow. The
 * system calls the static Procedure, which finds that object through the window's user data and
 * passes the event to Notice. The thread that opens the source must run a message loop and also
 * destroy the source.
 */
#include "app/WindowsDeviceInterfaceEvents.h"

#include <QString>

// clang-format off
#include <windows.h>
#include <dbt.h>
// clang-format on

namespace tredlix {
namespace {

// The HID device interface class.
constexpr GUID HidInterfaceClass = {0x4d1e55b2, 0xf16f, 0x11cf, {0x88, 0xcb, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

std::string SystemError(const char* call) {
  return std::string(call) + " failed: error " + std::to_string(GetLastError());
}

// A message-only window: the system sends it the notifications it registered for, and Qt's event
// loop, which dispatches every message of its thread, delivers them.
class DeviceNotificationWindow final : public DeviceInterfaceEventSource {
 public:
  DeviceNotificationWindow(HWND window, HDEVNOTIFY notification) : window_(window), notification_(notification) {
    // Lets the static Procedure find this object. The window keeps the plain address, so the
    // object must stay where it is; copying is deleted.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~DeviceNotificationWindow() override {
    // The subscription names the window as its recipient, so it ends before the window does.
    UnregisterDeviceNotification(notification_);
    DestroyWindow(window_);
  }
  DeviceNotificationWindow(const DeviceNotificationWindow&) = delete;
  DeviceNotificationWindow& operator=(const DeviceNotificationWindow&) = delete;

  // Events that arrive before this call are dropped, because Notice ignores them while the
  // receiver is empty.
  void Start(Receiver receiver) override { receiver_ = std::move(receiver); }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for the messages sent while the window is being created, before the constructor has
    // stored the address; those get the default handling.
    auto* self = reinterpret_cast<DeviceNotificationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && message == WM_DEVICECHANGE) {
      self->Notice(wParam, lParam);
      return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

 private:
  void Notice(WPARAM event, LPARAM data) const {
    // Other events, such as a general change of the device tree, carry no data to read. Only a
    // completed arrival or removal is passed on.
    if ((event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) || data == 0 || !receiver_) {
      return;
    }
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
    // The header is common to several structures. The type must be checked before the cast below,
    // since only the interface structure has dbcc_name.
    if (header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE) {
      return;
    }
    receiver_(QString::fromWCharArray(reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(header)->dbcc_name)
                  .toStdString());
  }

  HWND window_;
  HDEVNOTIFY notification_;
  Receiver receiver_;
};

}  // namespace

WindowsDeviceInterfaceEventsResult OpenWindowsDeviceInterfaceEvents() {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &DeviceNotificationWindow::Procedure;
  windowClass.hInstance = module;
  windowClass.lpszClassName = DeviceNotificationWindowClass;
  // The class stays registered after a source is gone, so a second opening in the same process
  // finds it there and goes on with it.
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    return {nullptr, SystemError("RegisterClassExW")};
  }
  // A message-only window gets no broadcasts, so the registration below is what brings the
  // notifications to it.
  const HWND window =
      CreateWindowExW(0, DeviceNotificationWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, module, nullptr);
  if (window == nullptr) {
    return {nullptr, SystemError("CreateWindowExW")};
  }
  DEV_BROADCAST_DEVICEINTERFACE_W filter{};
  filter.dbcc_size = sizeof filter;
  filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  filter.dbcc_classguid = HidInterfaceClass;
  const HDEVNOTIFY notification = RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
  if (notification == nullptr) {
    // The text is built before DestroyWindow, which may replace the last error code.
    std::string error = SystemError("RegisterDeviceNotificationW");
    DestroyWindow(window);
    return {nullptr, std::move(error)};
  }
  // From here the object owns both handles and releases them in its destructor.
  return {std::make_unique<DeviceNotificationWindow>(window, notification), {}};
}

}  // namespace tredlix
