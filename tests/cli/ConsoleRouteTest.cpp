// What reaches a console stands in for WriteConsoleW here: Wine's console cannot show whether the
// console's code page was touched.
#include "cli/ConsoleRoute.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tredlix::cli {
namespace {

// A console that records each write and may refuse them.
struct FakeConsole {
  bool isConsole = true;
  bool refuses = false;
  // One entry per write call, so that tests can check where the text was cut as well as the text
  // itself.
  std::vector<std::u16string> writes;

  // Both callbacks capture this, so the console must outlive the route and stay at its address.
  // The tests declare it before the route for that reason.
  ConsoleAccess Access() {
    return {.IsConsole = [this] { return isConsole; },
            .Write =
                [this](std::u16string_view text) {
                  // Recorded before answering, so a refused write is listed as well.
                  writes.emplace_back(text);
                  return !refuses;
                }};
  }
  std::u16string Shown() const {
    std::u16string shown;
    for (const std::u16string& text : writes) shown += text;
    return shown;
  }
};

struct PiecesCase {
  const char* name;
  // A flush between pieces can force output in the middle of a character, which must then wait for
  // its remaining bytes.
  std::vector<std::string> pieces;  // written with a flush after each
  std::u16string shown;
};

class ConsoleText : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(ConsoleText, ReachesTheConsoleAsWholeUtf16Characters) {
  const PiecesCase& c = GetParam();
  FakeConsole console;
  std::ostringstream stream;
  {
    // The route lasts only for this block. Its end is the last chance to deliver held-back bytes,
    // so an unfinished character shows up as U+FFFD only once the block is left.
    const ConsoleRoute route(stream, console.Access());
    for (const std::string& piece : c.pieces) stream << piece << std::flush;
  }
  EXPECT_EQ(console.Shown(), c.shown);
  for (const std::u16string& text : console.writes) {
    EXPECT_FALSE(text.empty());
    // UTF-16 stores characters above U+FFFF as a high half (D800 to DBFF) followed by a low half
    // (DC00 to DFFF). A write may neither start with a low half nor end with a high one.
    EXPECT_FALSE(text.front() >= 0xDC00 && text.front() <= 0xDFFF) << "a write starts inside a surrogate pair";
    EXPECT_FALSE(text.back() >= 0xD800 && text.back() <= 0xDBFF) << "a write ends inside a surrogate pair";
  }
  // The text went to the console only; none of it may also land in the stream's own buffer.
  EXPECT_EQ(stream.str(), "");
}

// Each invalid byte becomes its own U+FFFD: FF gives one, C0 AF gives two, and the valid letters
// around them survive.
INSTANTIATE_TEST_SUITE_P(Pieces, ConsoleText,
                         ::testing::Values(PiecesCase{"Japanese", {"1 左ペダル\n"}, u"1 左ペダル\n"},
                                           PiecesCase{"BeyondTheBasicPlane",
                                                      {"\xF0\x9F\x98\x80 \xF0\xA0\x80\x8B"},
                                                      u"\U0001F600 \U0002000B"},
                                           // ペ is E3 83 9A: its rest comes with the next write
                                           PiecesCase{"CharacterSplitByAFlush", {"\xE3\x83", "\x9A!"}, u"ペ!"},
                                           PiecesCase{"NotUtf8",
                                                      {"a\xFF"
                                                       "b\xC0\xAF"},
                                                      u"a\uFFFDb\uFFFD\uFFFD"},
                                           PiecesCase{"UnfinishedAtTheEnd", {"a\xE3\x83"}, u"a\uFFFD"}),
                         [](const auto& param) { return std::string(param.param.name); });

// More than the buffer holds, with characters across each of its ends.
TEST(ConsoleRoute, LongTextArrivesWholeAndInOrder) {
  std::string utf8;
  std::u16string expected;
  for (int i = 0; i < 5000; ++i) {
    // Mixes 715 four-byte characters with 4285 three-byte ones, 15715 bytes in all, so the
    // characters do not line up with a fixed buffer size.
    utf8 += i % 7 == 0 ? "\xF0\x9F\x98\x80" : "あ";
    expected += i % 7 == 0 ? u"\U0001F600" : u"あ";
  }
  FakeConsole console;
  std::ostringstream stream;
  {
    const ConsoleRoute route(stream, console.Access());
    stream << utf8;
  }
  // Proves that the text was split at least once; with a single write the test would say nothing
  // about buffer ends.
  EXPECT_GT(console.writes.size(), 1U);
  EXPECT_EQ(console.Shown(), expected);
  // A character cut at a buffer end and decoded in halves would leave replacement characters.
  EXPECT_EQ(console.Shown().find(u'\uFFFD'), std::u16string::npos);
}

TEST(ConsoleRoute, AFileOrPipeGetsTheUtf8BytesUnchanged) {
  FakeConsole console;
  console.isConsole = false;
  std::ostringstream stream;
  {
    const ConsoleRoute route(stream, console.Access());
    stream << "1 左ペダル\n" << std::flush;
  }
  EXPECT_TRUE(console.writes.empty());
  EXPECT_EQ(stream.str(), "1 左ペダル\n");
}

TEST(ConsoleRoute, TheStreamHasItsOwnBufferBackAfterwards) {
  FakeConsole console;
  std::ostringstream stream;
  {
    const ConsoleRoute route(stream, console.Access());
    stream << "コンソール";
  }
  // Written after the route is gone, so it must reach the string stream and not the console.
  stream << "ファイル";
  EXPECT_EQ(console.Shown(), u"コンソール");
  EXPECT_EQ(stream.str(), "ファイル");
}

// The program tells the user that output was lost when its stream fails.
TEST(ConsoleRoute, AConsoleThatRefusesTheTextFailsTheStream) {
  FakeConsole console;
  console.refuses = true;
  std::ostringstream stream;
  const ConsoleRoute route(stream, console.Access());
  // The flush pushes the text out at once. Without it the refusal might not come until the route
  // ends, after the check below.
  stream << "左" << std::flush;
  EXPECT_FALSE(stream);
}

}  // namespace
}  // namespace tredlix::cli
