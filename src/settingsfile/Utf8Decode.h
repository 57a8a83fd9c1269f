#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tredlix {

struct Utf8Character {
  char32_t CodePoint = 0;  // U+FFFD for a malformed sequence
  std::size_t Length = 0;  // the bytes it takes: at least one
  bool Malformed = false;
};

// The character that non-empty bytes start with. A malformed sequence takes its lead byte
// and the bytes that did continue it; a byte that does not is left for the next character.
Utf8Character DecodeUtf8Character(std::string_view bytes);

// Decodes UTF-8 text, skipping one leading byte order mark. Every malformed
// sequence becomes one U+FFFD, the way the platform's text readers do it.
std::u32string DecodeUtf8(std::string_view bytes);

}  // namespace tredlix
