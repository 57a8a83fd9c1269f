#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "text/Language.h"

namespace tredlix::cli {

// Text from outside (a file name, a key in a file, an argument) as it may be echoed to a
// terminal: control characters, the bidirectional controls (U+202A to U+202E, U+2066 to
// U+2069), and bytes that are not part of valid UTF-8, become \xHH, so that nothing can move
// the cursor, change colours, retitle the window or show text in another order than it has.
std::string EscapeControlCharacters(std::string_view text);

// A path as EscapeControlCharacters shows it.
std::string ShownPath(const std::filesystem::path& path);

// The lines of a "\r\n"-joined text; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

// Each line of a "\r\n"-joined text on a line of its own, with the given indent.
void WriteLines(std::ostream& out, std::string_view text, std::string_view indent = "");

// The columns a terminal gives the text: two for each East Asian wide or fullwidth character
// (kana, kanji, fullwidth forms), one for each other.
std::size_t DisplayWidth(std::string_view text);

// Appends the item and as many spaces as make it `width` columns wide.
void AppendPadded(std::string& text, std::string_view item, std::size_t width);

// "1 中央ペダル": a pedal's number counted from 1, and its name.
std::string PedalHeading(int pedalIndex, int pedalCount, Language language);

// The names of the pressed pedals of a device with this pedal count, joined by ", ";
// "(none)" when no pedal is pressed.
std::string PressedPedalNames(std::uint8_t pressed, int pedalCount, Language language);

}  // namespace tredlix::cli
