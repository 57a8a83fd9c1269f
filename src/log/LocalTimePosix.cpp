/*
 * Local time by localtime_r, which fills the caller's structure instead of a shared one.
 */
#include "log/LocalTime.h"

namespace tredlix {

std::tm LocalCalendarTime(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}

}  // namespace tredlix
