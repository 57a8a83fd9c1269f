/*
 * Turns UTF-8 text into roff source. RoffAscii replaces only what lies outside ASCII, while
 * RoffEscaped also covers characters that roff would interpret. RoffUsage splits a usage at spaces
 * and gives each word its font, escaping it through RoffEscaped. Both scanning functions decode
 * through AppendNonAscii, which puts the replacement character where no valid sequence starts.
 */
#include "man/RoffText.h"

#include <algorithm>

namespace tredlix::manpage {
namespace {

constexpr std::string_view Replacement = "\\[uFFFD]";

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// The length of the UTF-8 sequence that starts with this byte; 0 where none does.
std::size_t SequenceLength(unsigned char lead) {
  // 0xC0 and 0xC1 could only start overlong forms, and bytes above 0xF4 only code points past
  // U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

void AppendCodePoint(std::string& roff, char32_t codePoint) {
  constexpr std::string_view Digits = "0123456789ABCDEF";
  std::string hex;
  // Digits are put in front from the lowest up and padded to four: 0xE9 gives 00E9, 0x1F600 keeps
  // its five.
  for (; codePoint != 0 || hex.size() < 4; codePoint >>= 4) hex.insert(hex.begin(), Digits[codePoint & 0xFu]);
  roff += "\\[u";
  roff += hex;
  roff += ']';
}

// Appends the character at text[i] and returns the bytes it took.
std::size_t AppendNonAscii(std::string& roff, std::string_view text, std::size_t i) {
  const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
  // The length is checked first, so the range stays inside the text. A broken sequence costs one
  // byte only, so a valid character right after it is still read.
  if (length == 0 || i + length > text.size() ||
      !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i + 1),
                   text.begin() + static_cast<std::ptrdiff_t>(i + length), IsContinuation)) {
    roff += Replacement;
    return 1;
  }
  // The shift leaves the lead byte's payload bits: for C3 A9 the mask is 0x1F, giving 3, and the
  // loop makes it 3 * 64 + 0x29 = 0xE9.
  char32_t codePoint = static_cast<unsigned char>(text[i]) & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
  }
  if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
    roff += Replacement;  // groff has no glyph name for a surrogate
  } else {
    AppendCodePoint(roff, codePoint);
  }
  return length;
}

std::string RoffWord(std::string_view word) {
  std::string roff;
  // Brackets are taken off both ends and put back outside the font change, so "DEVICE]" is an
  // italic DEVICE and a plain bracket.
  for (; word.starts_with('['); word.remove_prefix(1)) roff += '[';
  std::size_t closing = 0;
  for (; word.ends_with(']'); word.remove_suffix(1)) ++closing;
  if (!word.empty()) {
    // A placeholder has a capital and no small letter: DEVICE is italic, "--device" and "|" are
    // bold.
    const bool placeholder = std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
                             std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    roff += placeholder ? "\\fI" : "\\fB";
    roff += RoffEscaped(word);
    roff += "\\fR";
  }
  roff.append(closing, ']');
  return roff;
}

}  // namespace

std::string RoffAscii(std::string_view text) {
  std::string roff;
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      roff += text[i++];
    } else {
      i += AppendNonAscii(roff, text, i);
    }
  }
  return roff;
}

std::string RoffEscaped(std::string_view text) {
  std::string roff;
  bool lineStart = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A space at the start of a line breaks the filled paragraph; a dot or quote there starts a request.
    if (lineStart && c == ' ') continue;
    // Skipped spaces leave lineStart set, so a dot after leading spaces is guarded too.
    if (lineStart && (c == '.' || c == '\'')) roff += "\\&";
    lineStart = c == '\n';
    if (c == '\\') {
      roff += "\\e";
    } else if (c == '-') {
      roff += "\\-";
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      // One less than the bytes taken, as the loop adds the last one.
      i += AppendNonAscii(roff, text, i) - 1;
    } else {
      roff += c;
    }
  }
  return roff;
}

std::string RoffUsage(std::string_view usage) {
  std::string roff;
  while (!usage.empty()) {
    const std::size_t end = std::min(usage.find(' '), usage.size());
    if (!roff.empty()) roff += ' ';
    roff += RoffWord(usage.substr(0, end));
    // After the last word end + 1 lies past the text, and remove_prefix must not go beyond its
    // size.
    usage.remove_prefix(std::min(end + 1, usage.size()));
  }
  return roff;
}

}  // namespace tredlix::manpage
