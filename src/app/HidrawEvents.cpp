/*
 * Reads vendor and product out of an event's device path and compares them with the pedal's ids;
 * other actions and paths of another shape give false.
 */
#include "app/HidrawEvents.h"

#include <string_view>

#include "app/PedalIds.h"

namespace tredlix {
namespace {

// The HID device above the node: "BBBB:VVVV:PPPP.NNNN" (bus, vendor, product, instance).
std::string_view HidDeviceName(std::string_view devicePath) {
  const std::size_t node = devicePath.rfind("/hidraw/");
  if (node == std::string_view::npos) {
    return {};
  }
  // Searches back from the character before "/hidraw/", so
  // ".../0003:33F1:0A02.0005/hidraw/hidraw3" gives "0003:33F1:0A02.0005". The test for 0 keeps
  // node - 1 from wrapping.
  const std::size_t start = devicePath.rfind('/', node == 0 ? 0 : node - 1);
  return start == std::string_view::npos ? std::string_view{} : devicePath.substr(start + 1, node - start - 1);
}

}  // namespace

bool IsPedalPlugEvent(const HidrawEvent& event) {
  if (event.Action != "add" && event.Action != "remove") {
    return false;
  }
  const std::string_view name = HidDeviceName(event.DevicePath);
  // BBBB:VVVV:PPPP.NNNN
  if (name.size() < 15 || name[4] != ':' || name[9] != ':' || name[14] != '.') {
    return false;
  }
  return ArePedalIds(name.substr(5, 4), name.substr(10, 4));
}

}  // namespace tredlix
