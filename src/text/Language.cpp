/*
 * Fills numbered markers in one pass over the pattern. Inserted values are not scanned again, so a
 * "%1" inside a file path stays as it is.
 */
#include "text/Language.h"

#include <cstddef>

namespace tredlix {

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
    // values.size() stands for "no value here", so %3 with two values is copied as plain text.
    const auto index = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
    if (index < values.size()) {
      text += values.begin()[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string Worded(const Bilingual& text, Language language, std::initializer_list<std::string_view> values) {
  return FillIn(text.In(language), values);
}

}  // namespace tredlix
