/*
 * Checks the text the writer produces, byte for byte for two complete files, and the formatting of
 * the version and the time that go into it. One test also sends the text through the parser for
 * each possible mode byte, which ties the writer to the reader: a change to the format has to be
 * made on both sides.
 */
#include "settingsfile/SettingsFileWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "settingsfile/SettingsFileReader.h"

namespace tredlix {
namespace {

TEST(FormatSettingsFileTest, KeyOutputPedalGivesTwelveLines) {
  PedalSetting pedal;
  pedal.OutputMode = ModeKeyOutput;
  // The bytes not named here become zero, which gives the run of zeros after 0028 in the expected
  // line.
  pedal.CommonData = {0x00, 0x28};
  pedal.AdditionalData.fill(0xEE);  // not written outside mode 9

  EXPECT_EQ(FormatSettingsFile(pedal, "2.3.2", "2024/3/5 9:05:07"),
            "\xEF\xBB\xBF"
            "Don't edit this file.\r\n"
            "\r\n"
            "Year/Month/Date Time\r\n"
            "2024/3/5 9:05:07\r\n"
            "WD\r\n"
            "TX2\r\n"
            "FV\r\n"
            "2.3.2\r\n"
            "OM\r\n"
            "00\r\n"
            "CD\r\n"
            "00280000000000000000000000\r\n");
}

TEST(FormatSettingsFileTest, MultipleOutputPedalGivesFourteenLines) {
  PedalSetting pedal;
  pedal.OutputMode = ModeMultipleOutput;
  pedal.CommonData = {0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89, 0x0A, 0xBC, 0xDE, 0xF0, 0xFF};
  // Runs from 3 to 62 * 4 + 3 = 251, so each byte is different and none overflows.
  for (std::size_t i = 0; i < AdditionalDataSize; ++i) pedal.AdditionalData[i] = static_cast<std::uint8_t>(i * 4 + 3);

  std::string additional;
  for (std::size_t i = 0; i < AdditionalDataSize; ++i) {
    // Two digits and the terminating null. The expected text is made with snprintf so that it does
    // not rest on the writer's own conversion.
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>(i * 4 + 3));
    additional += pair;
  }
  ASSERT_EQ(additional.size(), 126u);
  EXPECT_EQ(FormatSettingsFile(pedal, "2.10.255", "2025/12/31 23:59:59"),
            "\xEF\xBB\xBF"
            "Don't edit this file.\r\n"
            "\r\n"
            "Year/Month/Date Time\r\n"
            "2025/12/31 23:59:59\r\n"
            "WD\r\n"
            "TX2\r\n"
            "FV\r\n"
            "2.10.255\r\n"
            "OM\r\n"
            "09\r\n"
            "CD\r\n"
            "ABCDEF01234567890ABCDEF0FF\r\n"
            "AD\r\n" +
                additional + "\r\n");
}

TEST(FormatSettingsFileTest, ModeTenIsWrittenInUpperCase) {
  PedalSetting pedal;
  pedal.OutputMode = ModeOutputAtChange;
  const std::string text = FormatSettingsFile(pedal, "2.3.2", "");
  // The surrounding line ends make sure that 0A stands alone on its line, directly between the two
  // markers.
  EXPECT_NE(text.find("\r\nOM\r\n0A\r\nCD\r\n"), std::string::npos);
}

TEST(FormatSettingsFileTest, EveryModeReadsBackAsWritten) {
  for (int mode = 0; mode <= 255; ++mode) {
    PedalSetting pedal;
    pedal.OutputMode = static_cast<std::uint8_t>(mode);
    const auto first = static_cast<std::size_t>(mode);
    for (std::size_t i = 0; i < CommonDataSize; ++i) pedal.CommonData[i] = static_cast<std::uint8_t>(first + 17 * i);
    // The sums are meant to wrap when cast to a byte: mode 255 with i = 1 gives 272, stored as 16,
    // in the common data. Neighbouring additional bytes always differ, so the block cannot equal
    // one filled with a single value.
    for (std::size_t i = 0; i < AdditionalDataSize; ++i)
      pedal.AdditionalData[i] = static_cast<std::uint8_t>(255 - first - i);

    const SettingsFileRead result = ParseSettingsFile(FormatSettingsFile(pedal, "2.3.2", "2024/1/1 0:00:00"));
    ASSERT_TRUE(result.Ok()) << mode;
    PedalSetting copy;
    ApplySettingsFile(*result, copy);
    EXPECT_EQ(copy.OutputMode, pedal.OutputMode);
    EXPECT_EQ(copy.CommonData, pedal.CommonData);
    // The additional data must arrive in mode 9 and must not in the others, so equality is
    // compared with the mode instead of simply being expected.
    EXPECT_EQ(copy.AdditionalData == pedal.AdditionalData, mode == ModeMultipleOutput) << mode;
  }
}

TEST(FormatFirmwareVersionTest, DecimalNumbersJoinedByPoints) {
  EXPECT_EQ(FormatFirmwareVersion({2, 3, 2}), "2.3.2");
  EXPECT_EQ(FormatFirmwareVersion({0, 0, 0}), "0.0.0");
  EXPECT_EQ(FormatFirmwareVersion({255, 10, 100}), "255.10.100");
}

struct TimestampCase {
  int year, month, day, hour, minute, second;
  const char* text;
};

TEST(FormatSaveTimestampTest, NoLeadingZerosExceptMinutesAndSeconds) {
  const TimestampCase cases[] = {
      {2024, 3, 5, 9, 5, 7, "2024/3/5 9:05:07"},
      {2025, 12, 31, 23, 59, 59, "2025/12/31 23:59:59"},
      {2000, 1, 1, 0, 0, 0, "2000/1/1 0:00:00"},
  };
  for (const auto& c : cases) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    time.tm_year = c.year - 1900;
    time.tm_mon = c.month - 1;
    time.tm_mday = c.day;
    time.tm_hour = c.hour;
    time.tm_min = c.minute;
    time.tm_sec = c.second;
    EXPECT_EQ(FormatSaveTimestamp(time), c.text);
  }
}

}  // namespace
}  // namespace tredlix
