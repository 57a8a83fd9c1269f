/*
 * Uses one count twice, to pick the wording and to fill its %1.
 */
#include "text/CountedText.h"

namespace tredlix {

std::string Counted(const CountedText& text, std::size_t count, Language language) {
  return Worded(text.For(count), language, {std::to_string(count)});
}

}  // namespace tredlix
