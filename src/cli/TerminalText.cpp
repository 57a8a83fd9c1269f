/*
 * Prepares text for a terminal: escapes what could disturb it, measures and pads columns, splits
 * lines and words pedal names. Escaping and measuring both walk the text one decoded character at
 * a time and advance by its Length, malformed bytes included, so they end only because each
 * decoded Length is at least 1. Escaping comes before measuring, since a raw control character
 * counts as one column but its escaped form takes four.
 */
#include "cli/TerminalText.h"

#include <algorithm>
#include <cstdio>

#include "fileio/Utf8Path.h"
#include "model/PedalDescription.h"
#include "model/PedalSetting.h"
#include "settingsfile/Utf8Decode.h"

namespace tredlix::cli {
namespace {

// C0, DEL and C1: what terminals act on rather than show. The bidirectional embeddings,
// overrides and isolates reorder the text around them, so that a name shows otherwise than it is.
bool IsControl(char32_t codePoint) {
  // Tests code points, not bytes: が is E3 81 8C in UTF-8, and its last two bytes would fall in the
  // C1 range if taken singly.
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || (codePoint >= 0x202A && codePoint <= 0x202E) ||
         (codePoint >= 0x2066 && codePoint <= 0x2069);
}

// The ranges wcwidth gives two columns.
bool IsWide(char32_t codePoint) {
  return codePoint >= 0x1100 &&
         (codePoint <= 0x115F || codePoint == 0x2329 || codePoint == 0x232A ||
          (codePoint >= 0x2E80 && codePoint <= 0xA4CF && codePoint != 0x303F) ||
          (codePoint >= 0xAC00 && codePoint <= 0xD7A3) || (codePoint >= 0xF900 && codePoint <= 0xFAFF) ||
          (codePoint >= 0xFE10 && codePoint <= 0xFE19) || (codePoint >= 0xFE30 && codePoint <= 0xFE6F) ||
          (codePoint >= 0xFF00 && codePoint <= 0xFF60) || (codePoint >= 0xFFE0 && codePoint <= 0xFFE6) ||
          (codePoint >= 0x1F300 && codePoint <= 0x1F64F) || (codePoint >= 0x1F900 && codePoint <= 0x1F9FF) ||
          (codePoint >= 0x20000 && codePoint <= 0x3FFFD));
}

// Combining marks, which a terminal draws over the character before them: the voiced sound marks
// of a decomposed が (as macOS writes file names) among them.
bool IsCombining(char32_t codePoint) {
  return (codePoint >= 0x0300 && codePoint <= 0x036F) || (codePoint >= 0x1AB0 && codePoint <= 0x1AFF) ||
         (codePoint >= 0x1DC0 && codePoint <= 0x1DFF) || (codePoint >= 0x20D0 && codePoint <= 0x20FF) ||
         (codePoint >= 0xFE20 && codePoint <= 0xFE2F) || codePoint == 0x3099 || codePoint == 0x309A;
}

// The combining test must come before the wide one, because U+3099 and U+309A also lie within a
// wide range. A decomposed が is か with 2 columns plus U+3099 with 0, so 2 in all.
std::size_t ColumnsOf(const Utf8Character& character) {
  if (character.Malformed) return 1;
  if (IsCombining(character.CodePoint)) return 0;
  return IsWide(character.CodePoint) ? 2 : 1;
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  while (!text.empty()) {
    const Utf8Character character = DecodeUtf8Character(text);
    width += ColumnsOf(character);
    text.remove_prefix(character.Length);
  }
  return width;
}

// Appends rather than concatenates: gcc 12 warns falsely about "literal" + std::string at -O2.
void AppendPadded(std::string& text, std::string_view item, std::size_t width) {
  text += item;
  const std::size_t itemWidth = DisplayWidth(item);
  // The comparison keeps the unsigned subtraction from wrapping. At width 6, "中央" takes 4 columns
  // and gets 2 spaces; an item of 6 columns or more gets none and is not cut.
  if (itemWidth < width) text.append(width - itemWidth, ' ');
}

// Escapes each byte of a rejected character, so U+202E becomes \xE2\x80\xAE. Line breaks are
// escaped too, which keeps the result on one line. A backslash in the text stays as it is, so the
// result cannot be turned back into the original with certainty.
std::string EscapeControlCharacters(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const Utf8Character character = DecodeUtf8Character(text);
    if (character.Malformed || IsControl(character.CodePoint)) {
      for (std::size_t i = 0; i < character.Length; ++i) {
        // Room for the backslash, the x, two digits and the terminating null. The cast below keeps
        // a negative char from printing as more than two digits.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i]));
        shown += escaped;
      }
    } else {
      shown.append(text.substr(0, character.Length));
    }
    text.remove_prefix(character.Length);
  }
  return shown;
}

std::string ShownPath(const std::filesystem::path& path) { return EscapeControlCharacters(Utf8OfPath(path)); }

// "a\r\n\r\nb\r\n" gives "a", "" and "b", and an empty text gives no lines. A lone \n does not
// split.
std::vector<std::string> SplitLines(std::string_view text) {
  static constexpr std::string_view LineBreak = "\r\n";
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find(LineBreak);
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + LineBreak.size());
  }
  return lines;
}

void WriteLines(std::ostream& out, std::string_view text, std::string_view indent) {
  for (const std::string& line : SplitLines(text)) out << indent << line << '\n';
}

std::string PedalHeading(int pedalIndex, int pedalCount, Language language) {
  return std::to_string(pedalIndex + 1) + " " + GetPedalName(pedalIndex, pedalCount, language);
}

// Bit 0 stands for the pedal with index 0. A value of 5 names the pedals with index 0 and 2, but
// only the first of them when the device has two pedals.
std::string PressedPedalNames(std::uint8_t pressed, int pedalCount, Language language) {
  std::string names;
  for (int pedal = 0; pedal < std::min(pedalCount, MaxPedals); ++pedal) {
    if ((pressed >> pedal & 1) == 0) continue;
    if (!names.empty()) names += ", ";
    names += GetPedalName(pedal, pedalCount, language);
  }
  return names.empty() ? Worded({"（なし）", "(none)"}, language) : names;
}

}  // namespace tredlix::cli
