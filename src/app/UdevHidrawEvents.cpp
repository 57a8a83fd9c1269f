/*
 * Receives hidraw events from udev through a monitor on its netlink socket. OpenUdevHidrawEvents
 * creates the context, then the monitor, then the filter, and hands both handles to the event
 * source. The source's user waits on Descriptor and calls NextEvent until it returns nothing.
 */
#include "app/UdevHidrawEvents.h"

#include <libudev.h>

namespace tredlix {
namespace {

// One deleter for the three handle types; the overload picks the matching unref call. This is what
// releases the handles on the early error returns too.
struct UdevRelease {
  void operator()(udev* context) const { udev_unref(context); }
  void operator()(udev_monitor* monitor) const { udev_monitor_unref(monitor); }
  void operator()(udev_device* device) const { udev_device_unref(device); }
};
template <class T>
using UdevPointer = std::unique_ptr<T, UdevRelease>;

// udev returns null for a value the device lacks; constructing a string from null would be
// undefined.
std::string TextOf(const char* text) { return text == nullptr ? std::string() : std::string(text); }

class UdevHidrawEvents final : public HidrawEventSource {
 public:
  UdevHidrawEvents(UdevPointer<udev> context, UdevPointer<udev_monitor> monitor)
      : context_(std::move(context)), monitor_(std::move(monitor)) {}

  // The descriptor belongs to the monitor, so the caller must not close it.
  int Descriptor() const override { return udev_monitor_get_fd(monitor_.get()); }

  std::optional<HidrawEvent> NextEvent() override {
    // The monitor's socket does not block: no device means nothing is pending.
    const UdevPointer<udev_device> device(udev_monitor_receive_device(monitor_.get()));
    if (!device) {
      return std::nullopt;
    }
    // The texts belong to the device, which is released on return, so they are copied into strings
    // here.
    return HidrawEvent{TextOf(udev_device_get_action(device.get())), TextOf(udev_device_get_devpath(device.get()))};
  }

 private:
  // Declared before the monitor so that it is destroyed after it.
  UdevPointer<udev> context_;
  UdevPointer<udev_monitor> monitor_;
};

}  // namespace

UdevHidrawEventsResult OpenUdevHidrawEvents() {
  UdevPointer<udev> context(udev_new());
  if (!context) {
    return {nullptr, "udev_new failed"};
  }
  UdevPointer<udev_monitor> monitor(udev_monitor_new_from_netlink(context.get(), "udev"));
  if (!monitor) {
    return {nullptr, "udev_monitor_new_from_netlink failed"};
  }
  // The filter has to be in place before receiving is enabled. Both calls report an error as a
  // negative number.
  if (udev_monitor_filter_add_match_subsystem_devtype(monitor.get(), "hidraw", nullptr) < 0 ||
      udev_monitor_enable_receiving(monitor.get()) < 0) {
    return {nullptr, "the udev monitor could not be started"};
  }
  return {std::make_unique<UdevHidrawEvents>(std::move(context), std::move(monitor)), {}};
}

}  // namespace tredlix
