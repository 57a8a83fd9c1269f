/*
 * Decides whether a Windows interface name is a pedal's by cutting out the hardware ids between
 * the first two '#' and comparing vendor and product. Names of another shape give false.
 */
#include "app/DeviceInterfaceEvents.h"

#include "app/PedalIds.h"

namespace tredlix {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The value of a "NAME_XXXX" part of "VID_33F1&PID_0A02&MI_00"; empty when there is none.
std::string_view IdPart(std::string_view hardwareIds, std::string_view name) {
  while (!hardwareIds.empty()) {
    const std::size_t end = hardwareIds.find('&');
    const std::string_view part = hardwareIds.substr(0, end);
    if (StartsWithIgnoringCase(part, name)) {
      return part.substr(name.size());
    }
    // Without a further '&' the rest becomes empty, which ends the loop; npos + 1 would wrap to 0
    // and repeat the same text forever.
    hardwareIds = end == std::string_view::npos ? std::string_view{} : hardwareIds.substr(end + 1);
  }
  return {};
}

}  // namespace

bool IsPedalInterfaceName(std::string_view interfaceName) {
  // \\?\HID#<hardware ids>#<instance>#{class}
  const std::size_t bus = interfaceName.find('#');
  if (bus == std::string_view::npos || !StartsWithIgnoringCase(interfaceName.substr(0, bus + 1), "\\\\?\\HID#")) {
    return false;
  }
  const std::size_t idsEnd = interfaceName.find('#', bus + 1);
  if (idsEnd == std::string_view::npos) {
    return false;
  }
  // For "\\?\HID#VID_33F1&PID_0A02&MI_00#..." this is "VID_33F1&PID_0A02&MI_00", from which "33F1"
  // and "0A02" are compared.
  const std::string_view hardwareIds = interfaceName.substr(bus + 1, idsEnd - bus - 1);
  return ArePedalIds(IdPart(hardwareIds, "VID_"), IdPart(hardwareIds, "PID_"));
}

}  // namespace tredlix
