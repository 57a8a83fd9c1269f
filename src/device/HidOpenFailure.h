#pragma once

#include <string>

namespace tredlix {

// Why the device at a path could not be opened, as an errno value (EACCES, ENOENT, ...), asked
// of the system again: the HID library's own bookkeeping may have overwritten the reason.
// EIO when the system cannot tell.
int HidOpenFailureCode(const std::string& path);

}  // namespace tredlix
