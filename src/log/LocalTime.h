#pragma once

#include <ctime>

namespace tredlix {

// The local calendar time of a moment, safe to call from any thread.
std::tm LocalCalendarTime(std::time_t moment);

}  // namespace tredlix
