#include "model/RepeatCount.h"

namespace tredlix {

RepeatCount DecodeRepeatCount(std::uint16_t stored) {
  if (stored == 0) {
    return RepeatCount{};
  }
  return RepeatCount{false, stored};
}

std::uint16_t EncodeRepeatCount(const RepeatCount& repeat) { return repeat.UntilRelease ? 0 : repeat.Number; }

}  // namespace tredlix
