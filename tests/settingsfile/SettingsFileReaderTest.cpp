/*
 * Feeds whole settings files, built as strings, to the parser and checks the record or the
 * rejection that comes back, then checks how an accepted record is copied into a pedal setting.
 * Small builders produce both the file text and the expected record from the same hexadecimal
 * constants, so the two sides of a case stay in step. The parser cases live in one table that
 * drives a parameterized test, and a case without a rejection is expected to be accepted.
 */
#include "settingsfile/SettingsFileReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tredlix {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view Header = "Don't edit this file.\r\n\r\nYear/Month/Date Time\r\n2024/3/5 9:05:07\r\n";
constexpr std::string_view CdZeros = "00280000000000000000000000";
constexpr std::string_view CdCounting = "000102030405060708090A0B0C";

// Puts the line end after the last line too. Cases about a file that stops in the middle of a line
// therefore append or write out their text by hand.
std::string Lines(std::initializer_list<std::string_view> lines, std::string_view end = "\r\n") {
  std::string text;
  for (const auto line : lines) {
    text += line;
    text += end;
  }
  return text;
}

// Hexadecimal text of the bytes that WithCountingAd stores; the two must keep the same formula.
// The last byte is 62 * 4 = 248, written F8, so the values rise through the whole block without
// passing 255.
std::string AdCounting() {
  std::string text;
  static constexpr char Digits[] = "0123456789ABCDEF";
  for (int i = 0; i < 63; ++i) {
    text += Digits[(i * 4) >> 4];
    text += Digits[(i * 4) & 0x0F];
  }
  return text;
}

// Expected record for a file without additional data. It needs two digits in cd for each of the
// CommonDataSize bytes: byte 1 of CdZeros comes from characters 2 and 3, "28", and becomes 0x28. A
// shorter cd makes substr or stoi throw, and since ReadCases is built during static initialization
// that would end the program before any test runs.
SettingsFileContents Contents(std::uint8_t mode, std::string_view cd) {
  SettingsFileContents contents;
  contents.OutputMode = mode;
  for (std::size_t i = 0; i < CommonDataSize; ++i) {
    contents.CommonData[i] = static_cast<std::uint8_t>(std::stoi(std::string(cd.substr(i * 2, 2)), nullptr, 16));
  }
  return contents;
}

SettingsFileContents WithCountingAd(SettingsFileContents contents) {
  // AdditionalData is optional here, so it has to be given a value before its bytes can be set. A
  // record without this step stands for a file whose additional data is absent or ignored.
  contents.AdditionalData.emplace();
  for (std::size_t i = 0; i < AdditionalDataSize; ++i) (*contents.AdditionalData)[i] = static_cast<std::uint8_t>(i * 4);
  return contents;
}

struct ReadCase {
  const char* name;
  std::string file;
  std::optional<SettingsFileStatus> rejection;
  SettingsFileContents contents{};  // compared only when accepted
};

// The rejection of a file that is accepted.
constexpr std::optional<SettingsFileStatus> Accepted;

class ParseSettingsFileTest : public testing::TestWithParam<ReadCase> {};

// Accepted cases compare the whole record, including whether AdditionalData is present at all, so
// a block that should have been ignored makes the comparison fail.
TEST_P(ParseSettingsFileTest, GivesTheRecordOrTheRejection) {
  const ReadCase& c = GetParam();
  const SettingsFileRead result = ParseSettingsFile(c.file);
  if (!c.rejection) {
    // Stops the test when the file was rejected, since the next check reads the record, and prints
    // the status as a number.
    ASSERT_TRUE(result.Ok()) << static_cast<int>(result.Error().Status);
    EXPECT_EQ(*result, c.contents);
    return;
  }
  ASSERT_FALSE(result.Ok());
  EXPECT_EQ(result.Error().Status, *c.rejection);
  // A rejection of the contents carries no system error; the status alone says what was wrong.
  EXPECT_FALSE(result.Error().Error);
}

// Full0 and Full9 are defined above ReadCases because objects of one source file are initialized
// in order of definition, and the table copies both strings.
const std::string Full0 =
    std::string(Bom) + std::string(Header) + Lines({"WD", "TX2", "FV", "2.3.2", "OM", "00", "CD", CdZeros});
const std::string Full9 = std::string(Bom) + std::string(Header) +
                          Lines({"WD", "TX2", "FV", "2.3.2", "OM", "09", "CD", CdCounting, "AD", AdCounting()});

// The expected status shows how far the parser came. A marker that is never found gives
// MissingItem; a model text other than TX2 right after its marker gives NotUsable; a marker that
// is found but followed by missing or wrong digits gives IncorrectData. So a file ending after the
// mode line is MissingItem, as no CD follows, while one ending after the CD line is IncorrectData.
// Cutting the common data to 24 characters leaves 12 of its 13 pairs, and 124 characters of
// additional data leave 62 of 63.
const ReadCase ReadCases[] = {
    {"mode 0 as saved", Full0, Accepted, Contents(0, CdZeros)},
    {"mode 9 as saved", Full9, Accepted, WithCountingAd(Contents(9, CdCounting))},
    {"header lines missing", Lines({"WD", "TX2", "FV", "2.3.2", "OM", "0A", "CD", CdCounting}), Accepted,
     Contents(10, CdCounting)},
    {"no byte order mark, no version lines", Lines({"WD", "TX2", "OM", "05", "CD", CdCounting}), Accepted,
     Contents(5, CdCounting)},
    {"line feeds only", Lines({"WD", "TX2", "OM", "01", "CD", CdZeros}, "\n"), Accepted, Contents(1, CdZeros)},
    {"carriage returns only", Lines({"WD", "TX2", "OM", "01", "CD", CdZeros}, "\r"), Accepted, Contents(1, CdZeros)},
    {"no line end after the common data", "WD\r\nTX2\r\nOM\r\n07\r\nCD\r\n" + std::string(CdCounting), Accepted,
     Contents(7, CdCounting)},
    {"markers found inside longer lines",
     Lines({"xxWDxx", "TX2 model", "FV", "2.1.0", "mode OM:", "03", "-CD-", CdZeros}), Accepted, Contents(3, CdZeros)},
    {"marker on the rest of the model line", Lines({"WD", "TX2OM", "04", "CD", CdZeros}), Accepted,
     Contents(4, CdZeros)},
    {"version from another firmware", Lines({"WD", "TX2", "FV", "2.1.0", "OM", "02", "CD", CdZeros}), Accepted,
     Contents(2, CdZeros)},
    {"malformed bytes in the header", "\xFF\xFE garbage \xE3\r\n" + Lines({"WD", "TX2", "OM", "06", "CD", CdZeros}),
     Accepted, Contents(6, CdZeros)},
    {"mode 0 with an additional data block ignored",
     Lines({"WD", "TX2", "OM", "00", "CD", CdZeros, "AD", AdCounting()}), Accepted, Contents(0, CdZeros)},
    {"mode 0B taken as it stands", Lines({"WD", "TX2", "OM", "0B", "CD", CdZeros}), Accepted, Contents(11, CdZeros)},
    {"mode FF taken as it stands", Lines({"WD", "TX2", "OM", "FF", "CD", CdZeros}), Accepted, Contents(255, CdZeros)},
    {"extra digits after the common data ignored",
     Lines({"WD", "TX2", "OM", "00", "CD", std::string(CdZeros) + "FFZZ"}), Accepted, Contents(0, CdZeros)},

    {"empty file", "", SettingsFileStatus::MissingItem},
    {"byte order mark only", std::string(Bom), SettingsFileStatus::MissingItem},
    {"no model marker", std::string(Header) + Lines({"TX2", "OM", "00", "CD", CdZeros}),
     SettingsFileStatus::MissingItem},
    {"model marker in lower case", Lines({"wd", "TX2", "OM", "00", "CD", CdZeros}), SettingsFileStatus::MissingItem},
    {"no mode marker", Lines({"WD", "TX2", "FV", "2.3.2", "00", "CD", CdZeros}), SettingsFileStatus::MissingItem},
    {"file ends after the mode line", Lines({"WD", "TX2", "FV", "2.3.2", "OM", "00"}), SettingsFileStatus::MissingItem},
    {"no common data marker", Lines({"WD", "TX2", "OM", "00", CdZeros}), SettingsFileStatus::MissingItem},
    {"mode 09 without additional data", Lines({"WD", "TX2", "OM", "09", "CD", CdCounting}),
     SettingsFileStatus::MissingItem},
    {"mode 09 with the marker in lower case", Lines({"WD", "TX2", "OM", "09", "CD", CdCounting, "ad", AdCounting()}),
     SettingsFileStatus::MissingItem},

    {"model TX1", Lines({"WD", "TX1", "OM", "00", "CD", CdZeros}), SettingsFileStatus::NotUsable},
    {"model in lower case", Lines({"WD", "tx2", "OM", "00", "CD", CdZeros}), SettingsFileStatus::NotUsable},
    {"model line short", Lines({"WD", "TX", "OM", "00", "CD", CdZeros}), SettingsFileStatus::NotUsable},
    {"file ends after the model marker", Lines({"WD"}), SettingsFileStatus::NotUsable},
    {"model not at the start of its line", Lines({"WD", " TX2", "OM", "00", "CD", CdZeros}),
     SettingsFileStatus::NotUsable},

    {"mode in lower case", Lines({"WD", "TX2", "OM", "0a", "CD", CdZeros}), SettingsFileStatus::IncorrectData},
    {"mode of one digit", Lines({"WD", "TX2", "OM", "5", "CD", CdZeros}), SettingsFileStatus::IncorrectData},
    {"file ends inside the mode", "WD\r\nTX2\r\nOM\r\n0", SettingsFileStatus::IncorrectData},
    {"file ends after the mode marker", Lines({"WD", "TX2", "OM"}), SettingsFileStatus::IncorrectData},
    {"mode in full-width digits", Lines({"WD", "TX2", "OM", "\xEF\xBC\x90\xEF\xBC\x90", "CD", CdZeros}),
     SettingsFileStatus::IncorrectData},
    {"file ends after the common data marker", Lines({"WD", "TX2", "OM", "00", "CD"}),
     SettingsFileStatus::IncorrectData},
    {"common data one pair short", Lines({"WD", "TX2", "OM", "00", "CD", CdZeros.substr(0, 24)}),
     SettingsFileStatus::IncorrectData},
    {"common data in lower case", Lines({"WD", "TX2", "OM", "00", "CD", "000102030405060708090a0b0c"}),
     SettingsFileStatus::IncorrectData},
    {"common data with separators", Lines({"WD", "TX2", "OM", "00", "CD", "00 01 02 03 04 05 06 07 08 09 0A 0B 0C"}),
     SettingsFileStatus::IncorrectData},
    {"file ends after the additional data marker", Lines({"WD", "TX2", "OM", "09", "CD", CdCounting, "AD"}),
     SettingsFileStatus::IncorrectData},
    {"additional data one pair short",
     Lines({"WD", "TX2", "OM", "09", "CD", CdCounting, "AD", AdCounting().substr(0, 124)}),
     SettingsFileStatus::IncorrectData},
    {"malformed byte inside the additional data",
     Lines({"WD", "TX2", "OM", "09", "CD", CdCounting, "AD",
            AdCounting().substr(0, 60) + "\xC3" + AdCounting().substr(61)}),
     SettingsFileStatus::IncorrectData},
};

// The generated test names may hold only letters, digits and underscores and must be unique within
// the suite, so two case names that differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Files, ParseSettingsFileTest, testing::ValuesIn(ReadCases),
                         [](const testing::TestParamInfo<ReadCase>& testInfo) {
                           std::string name = testInfo.param.name;
                           // "mode 0 as saved" becomes mode_0_as_saved. The cast to unsigned char
                           // matters because isalnum is undefined for negative char values.
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                           return name;
                         });

TEST(ApplySettingsFileTest, AdditionalDataIsReplacedOnlyByAMultipleOutputFile) {
  PedalSetting pedal;
  // 0x77 is 119, which is no multiple of 4, so it cannot be mistaken for a byte of the counting
  // block applied later.
  pedal.AdditionalData.fill(0x77);

  // Mode 0 brings no additional data: OutputMode and CommonData change, and the first and last
  // additional bytes keep the filler.
  ApplySettingsFile(Contents(0, CdCounting), pedal);
  EXPECT_EQ(pedal.OutputMode, 0);
  EXPECT_EQ(pedal.CommonData[12], 0x0C);
  EXPECT_EQ(pedal.AdditionalData[0], 0x77);
  EXPECT_EQ(pedal.AdditionalData[62], 0x77);

  // Applied to the same pedal, so the filler checked above must now give way: byte 1 becomes 1 * 4
  // = 4 and byte 62 becomes 248.
  ApplySettingsFile(WithCountingAd(Contents(9, CdZeros)), pedal);
  EXPECT_EQ(pedal.OutputMode, 9);
  EXPECT_EQ(pedal.CommonData[1], 0x28);
  EXPECT_EQ(pedal.AdditionalData[1], 4);
  EXPECT_EQ(pedal.AdditionalData[62], 248);
}

}  // namespace
}  // namespace tredlix
