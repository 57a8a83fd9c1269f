#include "cli/TerminalText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tredlix::cli {
namespace {

struct SplitCase {
  std::string text;
  std::vector<std::string> lines;
};

TEST(SplitLinesTest, OneLinePerPieceAndNoneForATrailingBreak) {
  const SplitCase cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n", {"a"}},  // mode 3 ends its description with a break
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\nb\rc", {"a\nb\rc"}},  // only the pair separates lines
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
  }
}

TEST(WriteLinesTest, TerminalLineEndsAndIndent) {
  std::ostringstream out;
  WriteLines(out, "[設定されている機能] クリック\r\n[ボタン] 左", "  ");
  EXPECT_EQ(out.str(), "  [設定されている機能] クリック\n  [ボタン] 左\n");
}

struct PressedCase {
  unsigned pressed;
  int pedalCount;
  const char* names;
};

TEST(PressedPedalNamesTest, NamesOfTheSetBitsOfExistingPedals) {
  const PressedCase cases[] = {
      {0x00, 3, "（なし）"}, {0x05, 3, "中央ペダル, 右ペダル"},
      {0x02, 2, "左ペダル"}, {0x1F, 5, "中央ペダル, 左ペダル, 右ペダル, 左端ペダル, 右端ペダル"},
      {0xE0, 5, "（なし）"},  // bits 5 to 7 mean nothing
      {0x04, 2, "（なし）"},  // a pedal the device does not have
      {0x01, 0, "（なし）"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PressedPedalNames(static_cast<std::uint8_t>(c.pressed), c.pedalCount, Language::Japanese), c.names)
        << c.pressed << " " << c.pedalCount;
  }
}

struct WidthCase {
  std::string text;
  std::size_t columns;
};

TEST(DisplayWidthTest, EastAsianWideCharactersTakeTwoColumnsCombiningMarksNone) {
  const WidthCase cases[] = {
      {"", 0},
      {"SERIAL", 6},
      {"シリアル番号", 12},
      {"（64 KiB）", 10},               // fullwidth brackets
      {"ｼﾘｱﾙ", 4},                      // halfwidth katakana
      {"、。「」", 8},                  // CJK punctuation
      {"\xc2\xa0\xe2\x80\x94", 2},      // no-break space, em dash
      {"\xff\xfe", 2},                  // not UTF-8: a column each, as for the replacement character
      {"\xe3\x81\x8b\xe3\x82\x99", 2},  // か and a combining voiced sound mark: が as macOS writes it
      {"e\xcc\x81", 1},                 // e and a combining acute accent
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayWidth(c.text), c.columns) << testing::PrintToString(c.text);
  }
}

TEST(PedalHeadingTest, NumberAndName) {
  EXPECT_EQ(PedalHeading(0, 2, Language::Japanese), "1 右ペダル");
  EXPECT_EQ(PedalHeading(3, 5, Language::Japanese), "4 左端ペダル");
}

struct EscapeCase {
  std::string text;
  std::string shown;
};

TEST(EscapeControlCharactersTest, OnlyWhatATerminalWouldActOnIsEscaped) {
  const EscapeCase cases[] = {
      {"/home/u/left pedal.zvk", "/home/u/left pedal.zvk"},
      {"ペダル 右.zvk", "ペダル 右.zvk"},
      {"\x1b[31m", "\\x1B[31m"},
      {"a\nb\rc\td", "a\\x0Ab\\x0Dc\\x09d"},
      {"del\x7f", "del\\x7F"},
      {std::string("nul\0", 4), "nul\\x00"},
      {"\xc2\x9b"
       "31m",
       "\\xC2\\x9B31m"},           // C1 control sequence introducer
      {"\xc2\xa0", "\xc2\xa0"},    // no-break space: shown
      {"\xff\xfe", "\\xFF\\xFE"},  // not UTF-8
      {"\xe3\x83", "\\xE3\\x83"},  // cut short
      {"\xe3\x83"
       "a",
       "\\xE3\\x83a"},                      // the byte that ends it stays a character
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      // Bidirectional embeddings and overrides (U+202A to U+202E) and isolates (U+2066 to U+2069)
      // reorder what follows; their neighbours U+2029, U+202F, U+2065 and U+206A are shown.
      {"a\u202Ab\u202Ec", "a\\xE2\\x80\\xAAb\\xE2\\x80\\xAEc"},
      {"\u2066\u2069", "\\xE2\\x81\\xA6\\xE2\\x81\\xA9"},
      {"\u2029\u202F\u2065\u206A", "\u2029\u202F\u2065\u206A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeControlCharacters(c.text), c.shown) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace tredlix::cli
