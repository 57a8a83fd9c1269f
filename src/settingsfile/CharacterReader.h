#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace tredlix {

// A cursor over decoded text with the two reads the settings file parser needs.
// "\r\n", "\r" and "\n" each end a line.
class CharacterReader {
 public:
  explicit CharacterReader(std::u32string text) : text_(std::move(text)) {}

  // The rest of the current line without its end, which is consumed;
  // nothing once the text is exhausted.
  std::optional<std::u32string> ReadLine();

  std::optional<char32_t> Read();

 private:
  std::u32string text_;
  std::size_t position_ = 0;
};

}  // namespace tredlix
