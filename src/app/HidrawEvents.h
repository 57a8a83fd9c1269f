#pragma once

#include <optional>
#include <string>

namespace tredlix {

// A hidraw node appearing or going, as the system's device manager reports it.
struct HidrawEvent {
  std::string Action;      // "add", "remove", "change", ...
  std::string DevicePath;  // e.g. /devices/.../0003:33F1:0A02.0005/hidraw/hidraw3
};

// Whether a node of this build's vendor and product was plugged in or out. The vendor and
// product come from the node's path, which a removed node still has.
bool IsPedalPlugEvent(const HidrawEvent& event);

// Where the events come from: the system, or a script in tests.
class HidrawEventSource {
 public:
  virtual ~HidrawEventSource() = default;
  // Readable while events are pending.
  virtual int Descriptor() const = 0;
  // The next pending event; none when none is pending.
  virtual std::optional<HidrawEvent> NextEvent() = 0;
};

}  // namespace tredlix
