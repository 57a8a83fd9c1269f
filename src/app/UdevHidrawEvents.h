#pragma once

#include <memory>
#include <string>

#include "app/HidrawEvents.h"

namespace tredlix {

struct UdevHidrawEventsResult {
  std::unique_ptr<HidrawEventSource> Source;  // null on error
  std::string Error;
};

// The hidraw events udev sends once it has set the node up (permissions included).
UdevHidrawEventsResult OpenUdevHidrawEvents();

}  // namespace tredlix
