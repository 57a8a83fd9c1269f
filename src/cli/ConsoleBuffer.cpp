/*
 * Collects the UTF-8 bytes of a stream and hands them on as UTF-16 through the given write
 * function. Overflow, sync and the destructor all go through WriteBuffered, which holds back a
 * character cut off at the end until its other bytes arrive; only the destructor writes it out
 * unfinished.
 */
#include "cli/ConsoleBuffer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "settingsfile/Utf8Decode.h"

namespace tredlix::cli {
namespace {

void AppendUtf16(std::u16string& text, char32_t codePoint) {
  if (codePoint < 0x10000) {
    text.push_back(static_cast<char16_t>(codePoint));
    return;
  }
  // Splits the code point into a surrogate pair: U+1F600 leaves 0xF600, which gives 0xD83D and
  // 0xDE00.
  const char32_t offset = codePoint - 0x10000;
  text.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
  text.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

}  // namespace

ConsoleBuffer::ConsoleBuffer(ConsoleWrite write) : write_(std::move(write)) {
  setp(bytes_.data(), bytes_.data() + bytes_.size());
}

ConsoleBuffer::~ConsoleBuffer() { WriteBuffered(UnfinishedEnd::Replace); }

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type character) {
  const bool written = WriteBuffered(UnfinishedEnd::Wait);
  // The new byte is stored even after a failed write, behind any bytes held back.
  if (!traits_type::eq_int_type(character, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(character);
    pbump(1);
  }
  return written ? traits_type::not_eof(character) : traits_type::eof();
}

int ConsoleBuffer::sync() { return WriteBuffered(UnfinishedEnd::Wait) ? 0 : -1; }

bool ConsoleBuffer::WriteBuffered(UnfinishedEnd unfinished) {
  std::string_view bytes(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  std::u16string text;
  while (!bytes.empty()) {
    const Utf8Character character = DecodeUtf8Character(bytes);
    // A sequence cut short by the end of the bytes may be finished by the next write.
    if (unfinished == UnfinishedEnd::Wait && character.Malformed && character.Length == bytes.size()) break;
    AppendUtf16(text, character.CodePoint);
    bytes.remove_prefix(character.Length);
  }
  const bool written = text.empty() || write_(text);
  // What is written or lost goes; the unfinished character moves to the front.
  const auto kept = std::copy(bytes.begin(), bytes.end(), bytes_.begin());
  // setp resets the write position to the start, so pbump must step over the kept bytes.
  setp(bytes_.data(), bytes_.data() + bytes_.size());
  pbump(static_cast<int>(kept - bytes_.begin()));
  return written;
}

}  // namespace tredlix::cli
