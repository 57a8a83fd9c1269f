#pragma once

#include <QSocketNotifier>
#include <memory>

#include "app/DeviceChangeWatch.h"
#include "app/HidrawEvents.h"

namespace tredlix {

// Reads the hidraw events as they arrive, in the event loop, and says when one of them
// plugged a pedal in or out; several in one go make one change.
class HidrawEventWatch : public DeviceChangeWatch {
  Q_OBJECT

 public:
  explicit HidrawEventWatch(std::unique_ptr<HidrawEventSource> source);

 private:
  void ReadEvents();

  std::unique_ptr<HidrawEventSource> source_;
  QSocketNotifier notifier_;
};

}  // namespace tredlix
