/*
 * Checks three conversions of UTF-8 text for a manual page: running text, template lines that
 * already contain roff, and command usage lines. They differ in how much of the input is taken
 * literally.
 */
#include "man/RoffText.h"

#include <gtest/gtest.h>

#include <string>

namespace tredlix::manpage {
namespace {

struct RoffCase {
  std::string text;
  std::string roff;
};

TEST(RoffText, EscapesWhatRoffWouldTakeForARequestOrAnEscape) {
  // A dot or quote needs its guard only at the start of a line, including after a newline. The
  // cut-off E4 B8 gives one replacement for each byte, but the three bytes of a surrogate give a
  // single one.
  const RoffCase cases[] = {
      {"plain words", "plain words"},
      {"--no-verify", "\\-\\-no\\-verify"},
      {"C:\\pedals", "C:\\epedals"},
      {".zvk files", "\\&.zvk files"},
      {"first line\n'quoted", "first line\n\\&'quoted"},
      {"a.b 'c'", "a.b 'c'"},
      // An indented line would break the filled paragraph.
      {"first line\n  indented", "first line\nindented"},
      {"1-中央ペダル.zvk", "1\\-\\[u4E2D]\\[u592E]\\[u30DA]\\[u30C0]\\[u30EB].zvk"},
      {"\xF0\x9F\x98\x80", "\\[u1F600]"},
      // Malformed UTF-8 and surrogates, which groff has no glyph for, become U+FFFD.
      {"\xE4\xB8", "\\[uFFFD]\\[uFFFD]"},
      {"\xED\xA0\x80", "\\[uFFFD]"},
      {"\xC0\xAF", "\\[uFFFD]\\[uFFFD]"},
  };
  for (const RoffCase& c : cases) EXPECT_EQ(RoffEscaped(c.text), c.roff) << c.text;
}

TEST(RoffText, TemplateLinesKeepTheirRequestsAndGetNonAsciiEscaped) {
  // The leading request and the existing \- must pass unchanged; escaping them again would print
  // them as text.
  EXPECT_EQ(RoffAscii(".B \\-d \xE8\xA8\xAD\xE5\xAE\x9A"), ".B \\-d \\[u8A2D]\\[u5B9A]");
}

TEST(RoffText, UsageSetsLiteralWordsBoldAndPlaceholdersItalic) {
  // Words in capitals are placeholders, and brackets stay outside the font changes. "1" has no
  // lower-case letter either, yet counts as a literal word.
  const RoffCase cases[] = {
      {"load PEDAL FILE [-d DEVICE] [--no-verify]",
       "\\fBload\\fR \\fIPEDAL\\fR \\fIFILE\\fR [\\fB\\-d\\fR \\fIDEVICE\\fR] [\\fB\\-\\-no\\-verify\\fR]"},
      {"udev-rule", "\\fBudev\\-rule\\fR"},
      {"1", "\\fB1\\fR"},
      {"[[NESTED]]", "[[\\fINESTED\\fR]]"},
  };
  for (const RoffCase& c : cases) EXPECT_EQ(RoffUsage(c.text), c.roff) << c.text;
}

}  // namespace
}  // namespace tredlix::manpage
