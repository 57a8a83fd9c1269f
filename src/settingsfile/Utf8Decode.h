#pragma once

#include <string>
#include <string_view>

namespace tredlix {

// Decodes UTF-8 text, skipping one leading byte order mark. Every malformed
// sequence becomes one U+FFFD, the way the platform's text readers do it.
std::u32string DecodeUtf8(std::string_view bytes);

}  // namespace tredlix
