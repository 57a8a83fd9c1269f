/*
 * Accepts text only when from_chars consumes all of it, so "12a", " 5", "+3", "0" and overflowing
 * numbers give nothing.
 */
#include "text/NumberText.h"

#include <charconv>

namespace tredlix {

std::optional<int> PositiveNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

}  // namespace tredlix
