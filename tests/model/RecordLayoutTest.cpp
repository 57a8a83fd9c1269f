/*
 * Checks how the data of the multiple output mode is laid out in a record: two 12-bit times packed
 * into three common data bytes, and seven-byte output entries spread over the two data arrays.
 * Reads and writes are checked against the same bytes, and whole records are compared so that a
 * write outside its place shows up.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "RecordBuilder.h"
#include "model/RecordLayout.h"

namespace tredlix {
namespace {

using test::Bytes;
using test::MakeRecord;

struct TimesCase {
  const char* Name;
  // Byte 0 is the low byte of the on time and byte 1 that of the interval; byte 2 holds the top
  // four bits of the on time in its upper half and those of the interval in its lower half.
  std::vector<std::uint8_t> Stored;  // CommonData 0..2
  std::uint16_t OnTime;
  std::uint16_t IntervalTime;
};

class MultipleOutputTimes : public testing::TestWithParam<TimesCase> {};

TEST_P(MultipleOutputTimes, ShareTheHighByteByNibbles) {
  const auto& c = GetParam();
  const PedalSetting stored = MakeRecord(ModeMultipleOutput, {c.Stored[0], c.Stored[1], c.Stored[2]}, 0x5A);
  EXPECT_EQ(MultipleOutputOnTime(stored), c.OnTime);
  EXPECT_EQ(MultipleOutputIntervalTime(stored), c.IntervalTime);

  // The same filler as in the stored record makes the comparison cover the bytes behind the times,
  // which the write must leave alone.
  PedalSetting written = MakeRecord(ModeMultipleOutput, {}, 0x5A);
  WriteMultipleOutputTimes(written, c.OnTime, c.IntervalTime);
  EXPECT_EQ(written, stored);
}

// In the mixed case 0x12 splits into 1 and 2: 1 goes before 0x34 to give 0x134, and 2 before 0x78
// to give 0x278.
INSTANTIATE_TEST_SUITE_P(Table, MultipleOutputTimes,
                         testing::Values(TimesCase{"Zero", {0x00, 0x00, 0x00}, 0, 0},
                                         TimesCase{"LowBytesOnly", {0x0A, 0x14, 0x00}, 10, 20},
                                         TimesCase{"OnTimeHighNibble", {0x00, 0x00, 0xF0}, 3840, 0},
                                         TimesCase{"IntervalHighNibble", {0x00, 0x00, 0x0F}, 0, 3840},
                                         TimesCase{"Mixed", {0x34, 0x78, 0x12}, 0x134, 0x278},
                                         TimesCase{"Longest", {0xFF, 0xFF, 0xFF}, 4095, 4095}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

TEST(MultipleOutputTimes, WriteDropsBitsAboveTwelve) {
  PedalSetting setting = MakeRecord(ModeMultipleOutput, {}, 0x5A);
  // Only 0x123 and 0x456 fit, so the shared byte becomes 0x14 and the dropped bits do not spill
  // into the other time.
  WriteMultipleOutputTimes(setting, 0xF123, 0x8456);
  EXPECT_EQ(Bytes(setting, 0, 3), (std::vector<std::uint8_t>{0x23, 0x56, 0x14, 0x5A}));
}

struct EntryCase {
  std::size_t Output;
  bool InCommonData;
  std::size_t First;  // index of the entry's modifier byte in its array
};

TEST(MultipleOutputEntry, OutputOneEndsCommonDataAndTheOthersFollowInAdditionalData) {
  // Output 0 takes common data bytes 6 to 12. Later outputs start at 7 * (output - 1) in the
  // additional data, so output 9 starts at 56.
  const std::vector<EntryCase> cases = {{0, true, 6}, {1, false, 0}, {2, false, 7}, {9, false, 56}};
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.Output);
    PedalSetting setting;
    const auto entry = MultipleOutputEntry(setting, c.Output);
    // The entry is a view into the record, not a copy: writing its first and last byte must change
    // the setting itself.
    entry[0] = 0xA1;
    entry[6] = 0xA7;

    PedalSetting expected;
    std::uint8_t* array = c.InCommonData ? expected.CommonData.data() : expected.AdditionalData.data();
    array[c.First] = 0xA1;
    array[c.First + 6] = 0xA7;
    EXPECT_EQ(setting, expected);

    const PedalSetting& readOnly = setting;
    EXPECT_EQ(MultipleOutputEntry(readOnly, c.Output)[6], 0xA7);
  }
}

}  // namespace
}  // namespace tredlix
