/*
 * Moves one cursor forward through the text. Line reads and character reads share it, so a Read
 * after a ReadLine starts at the first character of the next line.
 */
#include "settingsfile/CharacterReader.h"

namespace tredlix {

std::optional<std::u32string> CharacterReader::ReadLine() {
  if (position_ >= text_.size()) return std::nullopt;
  const std::size_t end = text_.find_first_of(U"\r\n", position_);
  if (end == std::u32string::npos) {
    std::u32string line = text_.substr(position_);
    position_ = text_.size();
    return line;
  }
  std::u32string line = text_.substr(position_, end - position_);
  position_ = end + 1;
  // Takes "\r\n" as one end; otherwise its "\n" would give an extra empty line.
  if (text_[end] == U'\r' && position_ < text_.size() && text_[position_] == U'\n') ++position_;
  return line;
}

std::optional<char32_t> CharacterReader::Read() {
  if (position_ >= text_.size()) return std::nullopt;
  return text_[position_++];
}

}  // namespace tredlix
