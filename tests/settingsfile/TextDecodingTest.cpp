/*
 * Checks the two steps that come before parsing: decoding UTF-8 bytes into characters, and reading
 * those characters singly or by line. Malformed bytes turn into replacement characters instead of
 * stopping the decoding.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settingsfile/CharacterReader.h"
#include "settingsfile/Utf8Decode.h"

namespace tredlix {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string text;
};

// A sequence cut short gives one U+FFFD for the bytes that fitted so far, as with E3 83. In ED A0
// 80 the second byte is already not allowed after ED, so each of the three bytes is replaced
// separately.
TEST(DecodeUtf8Test, DecodesCharactersAndReplacesMalformedSequences) {
  const DecodeCase cases[] = {
      {"ascii", "WD\r\n", U"WD\r\n"},
      {"leading byte order mark skipped", "\xEF\xBB\xBFOM", U"OM"},
      {"only the first byte order mark", "\xEF\xBB\xBF\xEF\xBB\xBF", U"\uFEFF"},
      {"byte order mark elsewhere kept", "A\xEF\xBB\xBF", U"A\uFEFF"},
      {"two, three and four bytes", "\xC3\xA9\xE3\x83\x9A\xF0\x9F\x98\x80", U"\u00E9\u30DA\U0001F600"},
      {"stray continuation",
       "A\x80"
       "B",
       U"A\uFFFDB"},
      {"truncated at the end", "A\xE3\x83", U"A\uFFFD"},
      {"truncated before ascii",
       "\xE3"
       "0A",
       U"\uFFFD0A"},
      {"overlong",
       "\xC0\xAF"
       "0",
       U"\uFFFD\uFFFD0"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"invalid lead",
       "\xFF"
       "1",
       U"\uFFFD1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.bytes), c.text) << c.name;
  }
}

// An empty line is a value holding an empty string and does not end the loop; only the missing
// value at the end of the text does.
std::vector<std::u32string> AllLines(CharacterReader reader) {
  std::vector<std::u32string> lines;
  while (auto line = reader.ReadLine()) lines.push_back(*line);
  return lines;
}

TEST(CharacterReaderTest, EachKindOfLineEndEndsOneLine) {
  using Lines = std::vector<std::u32string>;
  EXPECT_EQ(AllLines(CharacterReader(U"a\r\nb\nc\rd")), (Lines{U"a", U"b", U"c", U"d"}));
  EXPECT_EQ(AllLines(CharacterReader(U"a\r\n")), (Lines{U"a"}));
  EXPECT_EQ(AllLines(CharacterReader(U"\r\n\r\n")), (Lines{U"", U""}));
  // Only CR followed by LF counts as one line end; the reverse order is two, with an empty line
  // between.
  EXPECT_EQ(AllLines(CharacterReader(U"a\n\rb")), (Lines{U"a", U"", U"b"}));
  EXPECT_EQ(AllLines(CharacterReader(U"")), Lines{});
}

TEST(CharacterReaderTest, ReadingCharactersThenTheRestOfTheLine) {
  CharacterReader reader(U"TX2\r\nFV");
  EXPECT_EQ(reader.Read(), U'T');
  EXPECT_EQ(reader.Read(), U'X');
  // ReadLine continues where Read stopped and consumes the line end, so the next Read gives F.
  EXPECT_EQ(reader.ReadLine(), U"2");
  EXPECT_EQ(reader.Read(), U'F');
  EXPECT_EQ(reader.Read(), U'V');
  EXPECT_EQ(reader.Read(), std::nullopt);
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

}  // namespace
}  // namespace tredlix
