#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/Language.h"

namespace tredlix {

// A text about a number of things. English says one thing otherwise than several ("1 pedal",
// "3 pedals"); Japanese says both alike.
struct CountedText {
  std::string_view Japanese;
  std::string_view EnglishOne;
  std::string_view EnglishSeveral;

  // The text for this many things, to be worded with its values.
  Bilingual For(std::size_t count) const { return {Japanese, count == 1 ? EnglishOne : EnglishSeveral}; }
};

// The text for the count, its %1 replaced by the count.
std::string Counted(const CountedText& text, std::size_t count, Language language);

}  // namespace tredlix
