/*
 * Converts between UTF-8 strings and paths through std::u8string, which the path class reads as
 * UTF-8 whatever the platform's own encoding.
 */
#include "fileio/Utf8Path.h"

namespace tredlix {

std::filesystem::path PathFromUtf8(const std::string& text) { return std::u8string(text.begin(), text.end()); }

std::string Utf8OfPath(const std::filesystem::path& path) {
  const std::u8string text = path.generic_u8string();
  return {text.begin(), text.end()};
}

}  // namespace tredlix
