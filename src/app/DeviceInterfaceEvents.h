#pragma once

#include <functional>
#include <string_view>

namespace tredlix {

// Whether a HID device interface, named as Windows names it, belongs to a pedal of this build's
// vendor and product: "\\?\HID#VID_33F1&PID_0A02&MI_00#7&2c1e3f4a&0&0000#{4d1e55b2-...}".
bool IsPedalInterfaceName(std::string_view interfaceName);

// Where the names of device interfaces that arrived or went come from: the system, or a script in
// tests.
class DeviceInterfaceEventSource {
 public:
  using Receiver = std::function<void(std::string_view interfaceName)>;

  virtual ~DeviceInterfaceEventSource() = default;
  // From now on, hands each name to the receiver, in the thread of the event loop.
  virtual void Start(Receiver receiver) = 0;
};

}  // namespace tredlix
