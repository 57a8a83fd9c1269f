#pragma once

#include <string>

namespace tredlix {

// The system's HID library did not start.
struct HidLibraryFailure {
  std::string Reason;  // the library's own words
};

}  // namespace tredlix
