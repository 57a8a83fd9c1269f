/*
 * Translates between the stored repeat count and its two-field form.
 */
#include "model/RepeatCount.h"

#include "model/RecordLayout.h"

namespace tredlix {

RepeatCount DecodeRepeatCount(std::uint16_t stored) {
  if (stored == RepeatUntilRelease) {
    return RepeatCount{};
  }
  return RepeatCount{false, stored};
}

std::uint16_t EncodeRepeatCount(const RepeatCount& repeat) {
  // A Number of 0 is stored like until-release and decodes as that.
  return repeat.UntilRelease ? RepeatUntilRelease : repeat.Number;
}

}  // namespace tredlix
