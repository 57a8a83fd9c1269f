/*
 * Local time by localtime_s, which takes the result first, unlike localtime_r.
 */
#include "log/LocalTime.h"

namespace tredlix {

std::tm LocalCalendarTime(std::time_t moment) {
  std::tm local{};
  localtime_s(&local, &moment);
  return local;
}

}  // namespace tredlix
