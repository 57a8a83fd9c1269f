/*
 * Checks how log lines are built and when they reach the disk: the time text, the reduction to
 * ASCII, and the file that DebugLog appends to. The log goes to "Tredlix.log" in the current
 * folder, so the fixture moves the whole process into a fresh folder and back again afterwards. A
 * fixed clock passed to the constructor makes the time stamps predictable, which lets the file be
 * compared byte for byte.
 */
#include "ScratchFiles.h"
#include "log/DebugLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tredlix {
namespace {

namespace fs = std::filesystem;

struct TimeCase {
  TimeOfDay time;
  const char* text;
};

TEST(FormatTimeOfDayTest, SevenFractionDigitsExceptOnAWholeSecond) {
  // The last number counts ten-millionths of a second, so 1 is printed as .0000001 and 5000000 as
  // .5000000, with its zeros kept.
  const TimeCase cases[] = {
      {{13, 5, 9, 1234567}, "13:05:09.1234567"},
      {{0, 0, 0, 0}, "00:00:00"},
      {{23, 59, 59, 1}, "23:59:59.0000001"},
      {{7, 8, 9, 5000000}, "07:08:09.5000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTimeOfDay(c.time), c.text);
  }
}

TEST(ToLogAsciiTest, EachNonAsciiCharacterBecomesOneQuestionMark) {
  EXPECT_EQ(ToLogAscii("DeviceIDFromRegistry = HID\\VID_33F1"), "DeviceIDFromRegistry = HID\\VID_33F1");
  // Counted by character, not by byte: the three katakana take nine bytes in UTF-8 and give three
  // marks. The four-byte character below gives one.
  EXPECT_EQ(ToLogAscii("ペダル a"), "??? a");
  EXPECT_EQ(ToLogAscii("\xF0\x9F\x98\x80!"), "?!");
}

class DebugLogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = tredlix::testing::FreshTestFolder("log-");
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    // Leave the folder before deleting it, as Windows does not remove the current folder of a
    // process.
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  static std::string ReadLog() { return tredlix::testing::ReadWholeFile("Tredlix.log"); }
  static DebugLog::Clock FixedClock(int hour, int minute, int second, int ticks) {
    // Captures by value, because the clock is called after FixedClock has returned.
    return [=] {
      std::tm local{};
      local.tm_year = 2026 - 1900;
      // Months count from 0, so 11 is December.
      local.tm_mon = 11;
      local.tm_mday = 3;
      local.tm_hour = hour;
      local.tm_min = minute;
      local.tm_sec = second;
      // Lets mktime work out daylight saving, so the hour reads back unchanged in whatever zone
      // the test runs.
      local.tm_isdst = -1;
      return std::chrono::system_clock::from_time_t(std::mktime(&local)) +
             std::chrono::duration_cast<std::chrono::system_clock::duration>(
                 std::chrono::duration<long long, std::ratio<1, 10'000'000>>(ticks));
    };
  }

  fs::path folder_;
  fs::path previous_;
};

TEST_F(DebugLogFileTest, OffByDefaultWritesNothing) {
  const DebugLog log;
  log.WriteStartBanner();
  log.WriteLog("NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)");
  EXPECT_FALSE(fs::exists("Tredlix.log"));
}

// The second log must add to the file and not empty it. Its 2500000 ticks are a quarter of a
// second, shown in the line's own stamp but not in the time inside the banner.
TEST_F(DebugLogFileTest, BannerStartsTheFileAndEveryRunAppends) {
  const DebugLog first(true, FixedClock(9, 4, 7, 0));
  first.WriteStartBanner();
  first.WriteLog("WAIT_TIMEOUT at ReadFile(...) for Command 149");
  const DebugLog second(true, FixedClock(9, 4, 8, 2500000));
  second.WriteStartBanner();
  second.WriteLog("ペダル");

  EXPECT_EQ(ReadLog(),
            "09:04:07 ***************************** formMain Newly Started at 09:04:07 on 2026/12/03 "
            "*****************************\r\n"
            "09:04:07 WAIT_TIMEOUT at ReadFile(...) for Command 149\r\n"
            "09:04:08.2500000 ***************************** formMain Newly Started at 09:04:08 on 2026/12/03 "
            "*****************************\r\n"
            "09:04:08.2500000 ???\r\n");
}

// Neither call may throw, and the folder in the way must be left standing.
TEST_F(DebugLogFileTest, ALogThatCannotBeOpenedIsSkipped) {
  fs::create_directory("Tredlix.log");  // a folder where the file should be: opening fails
  const DebugLog log(true);
  log.WriteStartBanner();
  log.WriteLog("DeviceReply = 0 1 2");
  EXPECT_TRUE(fs::is_directory("Tredlix.log"));
}

}  // namespace
}  // namespace tredlix
