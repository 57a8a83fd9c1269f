/*
 * Checks the record layout for several outputs sent by one pedal. Bytes 0 to 5 of the common data
 * are a packed header, bytes 6 to 12 hold the first output, and each later output takes seven
 * bytes of the additional data. Decoding corrects invalid values in the record as it reads, but
 * only for as many outputs as the header counts. Encoding writes the header and the outputs and
 * clears what lies behind the last one. Several tests decode and then encode the same record to
 * show which bytes survive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RecordBuilder.h"
#include "model/MultipleOutputEncoding.h"

namespace tredlix {
namespace {

using test::Bytes;
using test::MakeRecord;

// Copies additional data from first to last, both included, to match the way Bytes is used here.
// The end iterator therefore needs the + 1, and last must stay below AdditionalDataSize.
std::vector<std::uint8_t> Additional(const PedalSetting& setting, std::size_t first, std::size_t last) {
  return {setting.AdditionalData.begin() + static_cast<std::ptrdiff_t>(first),
          setting.AdditionalData.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

// Starting from 0xA5 shows that unused key places and unused outputs are really written as zero,
// not merely left alone.
TEST(MultipleOutput, DefaultEncodesToItsKnownBytes) {
  PedalSetting setting = MakeRecord(ModeKeyOutput, {}, 0xA5);
  EncodeMultipleSimultaneousOutputSetting(setting, DefaultMultipleSimultaneousOutputSetting());
  EXPECT_EQ(setting.OutputMode, ModeMultipleOutput);
  // Both times are 10, the count is 3, and the repeat bytes are 0 because the default repeats
  // until release. Output 1 follows with modifier 0x02 and key 0x04.
  EXPECT_EQ(Bytes(setting, 0, 12),
            (std::vector<std::uint8_t>{0x0A, 0x0A, 0x00, 0x03, 0x00, 0x00, 0x02, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}));
  std::vector<std::uint8_t> additional(AdditionalDataSize, 0);
  // Output 2 starts at index 0 and output 3 at index 7. The first byte of each is its modifier,
  // here 0, so their keys begin at 1 and 8.
  additional[1] = 0x05;
  additional[8] = 0x06;
  additional[9] = 0x1F;
  EXPECT_EQ(Additional(setting, 0, 62), additional);
}

TEST(MultipleOutput, DefaultDescribesThreeOutputs) {
  const auto value = DefaultMultipleSimultaneousOutputSetting();
  EXPECT_EQ(value.NumberOfOutput, 3);
  EXPECT_EQ(value.NumberOfKeys[0], 1);
  EXPECT_EQ(value.NumberOfKeys[1], 1);
  // The modifier byte is not counted: output 3 has the two keys 0x06 and 0x1F.
  EXPECT_EQ(value.NumberOfKeys[2], 2);
  // The 10 lives only in the setting. While the flag is true, the record stores a repeat count of
  // 0.
  EXPECT_EQ(value.Repeat, (RepeatCount{true, 10}));
  EXPECT_EQ(value.Unit, RepeatUnit::Output);
}

struct HeaderEncodeCase {
  const char* Name;
  std::uint16_t OnTime;
  std::uint16_t IntervalTime;
  int NumberOfOutput;
  RepeatCount Repeat;
  RepeatUnit Unit;
  std::vector<std::uint8_t> Expected;  // bytes 0..5
};

class MultipleOutputHeaderEncoding : public testing::TestWithParam<HeaderEncodeCase> {};

// Each case changes the header members of the default setting and leaves its key entries alone, so
// only bytes 0 to 5 are compared.
TEST_P(MultipleOutputHeaderEncoding, PacksTimesCountUnitAndRepeat) {
  const auto& c = GetParam();
  auto value = DefaultMultipleSimultaneousOutputSetting();
  value.OnTime = c.OnTime;
  value.IntervalTime = c.IntervalTime;
  value.NumberOfOutput = c.NumberOfOutput;
  value.Repeat = c.Repeat;
  value.Unit = c.Unit;
  PedalSetting setting;
  EncodeMultipleSimultaneousOutputSetting(setting, value);
  EXPECT_EQ(Bytes(setting, 0, 5), c.Expected);
}

// Times have 12 bits. 300 is 0x12C and 1000 is 0x3E8, so the low bytes 0x2C and 0xE8 come first
// and the high digits 1 and 3 share byte 2 as 0x13. 4095 is the largest value that fits. In byte 3
// the top bit marks Series, so ten outputs become 0x80 + 0x0A = 0x8A. The repeat count follows,
// high byte first.
INSTANTIATE_TEST_SUITE_P(
    Table, MultipleOutputHeaderEncoding,
    testing::Values(
        HeaderEncodeCase{"Times", 300, 1000, 3, {}, RepeatUnit::Output, {0x2C, 0xE8, 0x13, 0x03, 0x00, 0x00}},
        HeaderEncodeCase{"LongestTimes", 4095, 4095, 3, {}, RepeatUnit::Output, {0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00}},
        HeaderEncodeCase{
            "TenSeriesThrice", 10, 10, 10, {false, 3}, RepeatUnit::Series, {0x0A, 0x0A, 0x00, 0x8A, 0x00, 0x03}},
        // The unit bit is written as chosen even when nothing is counted.
        HeaderEncodeCase{
            "SeriesUntilRelease", 10, 0, 1, {true, 3}, RepeatUnit::Series, {0x0A, 0x00, 0x00, 0x81, 0x00, 0x00}}),
    [](const auto& testInfo) { return testInfo.param.Name; });

// After lists the header bytes once decoding has run, so a value that is read differently but not
// repaired has After equal to Stored.
struct HeaderDecodeCase {
  const char* Name;
  std::vector<std::uint8_t> Stored;  // bytes 0..5
  std::uint16_t OnTime;
  std::uint16_t IntervalTime;
  int NumberOfOutput;
  RepeatCount Repeat;
  RepeatUnit Unit;
  std::vector<std::uint8_t> After;
};

class MultipleOutputHeaderDecoding : public testing::TestWithParam<HeaderDecodeCase> {};

TEST_P(MultipleOutputHeaderDecoding, CorrectsTheHeaderInTheRecord) {
  const auto& c = GetParam();
  const auto& s = c.Stored;
  // The last two bytes give output 1 no modifier and the valid key 0x04, which keeps its entry out
  // of the header checks.
  PedalSetting setting = MakeRecord(ModeMultipleOutput, {s[0], s[1], s[2], s[3], s[4], s[5], 0x00, 0x04});
  const auto value = DecodeMultipleSimultaneousOutputSetting(setting);
  EXPECT_EQ(value.OnTime, c.OnTime);
  EXPECT_EQ(value.IntervalTime, c.IntervalTime);
  EXPECT_EQ(value.NumberOfOutput, c.NumberOfOutput);
  EXPECT_EQ(value.Repeat, c.Repeat);
  EXPECT_EQ(value.Unit, c.Unit);
  EXPECT_EQ(Bytes(setting, 0, 5), c.After);
}

// An on time of 0 becomes 10, but only if all 12 bits are 0: with 0x10 in byte 2 it is 256 and
// stays. An interval of 0 is valid. Counts of 0 and 11 both become 2, not the nearest limit, and
// the repair keeps the unit bit, so 0x80 turns into 0x82. With a repeat count of 0 the unit reads
// as Output although 0x83 stays stored.
INSTANTIATE_TEST_SUITE_P(Table, MultipleOutputHeaderDecoding,
                         testing::Values(HeaderDecodeCase{"Times",
                                                          {0x2C, 0xE8, 0x13, 0x01, 0x00, 0x00},
                                                          300,
                                                          1000,
                                                          1,
                                                          {},
                                                          RepeatUnit::Output,
                                                          {0x2C, 0xE8, 0x13, 0x01, 0x00, 0x00}},
                                         HeaderDecodeCase{"ZeroOnTime",
                                                          {0x00, 0x05, 0x00, 0x01, 0x00, 0x00},
                                                          10,
                                                          5,
                                                          1,
                                                          {},
                                                          RepeatUnit::Output,
                                                          {0x0A, 0x05, 0x00, 0x01, 0x00, 0x00}},
                                         HeaderDecodeCase{"OnTimeHighBitsOnly",
                                                          {0x00, 0x00, 0x10, 0x01, 0x00, 0x00},
                                                          256,
                                                          0,
                                                          1,
                                                          {},
                                                          RepeatUnit::Output,
                                                          {0x00, 0x00, 0x10, 0x01, 0x00, 0x00}},
                                         HeaderDecodeCase{"ZeroCountKeepsUnitBit",
                                                          {0x0A, 0x0A, 0x00, 0x80, 0x00, 0x02},
                                                          10,
                                                          10,
                                                          2,
                                                          {false, 2},
                                                          RepeatUnit::Series,
                                                          {0x0A, 0x0A, 0x00, 0x82, 0x00, 0x02}},
                                         HeaderDecodeCase{"ElevenOutputs",
                                                          {0x0A, 0x0A, 0x00, 0x0B, 0x00, 0x00},
                                                          10,
                                                          10,
                                                          2,
                                                          {},
                                                          RepeatUnit::Output,
                                                          {0x0A, 0x0A, 0x00, 0x02, 0x00, 0x00}},
                                         HeaderDecodeCase{"UntilReleaseIgnoresUnitBit",
                                                          {0x0A, 0x0A, 0x00, 0x83, 0x00, 0x00},
                                                          10,
                                                          10,
                                                          3,
                                                          {},
                                                          RepeatUnit::Output,
                                                          {0x0A, 0x0A, 0x00, 0x83, 0x00, 0x00}},
                                         HeaderDecodeCase{"CountedOutputs",
                                                          {0x0A, 0x0A, 0x00, 0x0A, 0x01, 0x00},
                                                          10,
                                                          10,
                                                          10,
                                                          {false, 256},
                                                          RepeatUnit::Output,
                                                          {0x0A, 0x0A, 0x00, 0x0A, 0x01, 0x00}}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

// The unit bit is lost on the way through the setting: decoding reads 0x83 with repeat count 0 as
// Output, and encoding Output clears the top bit. The bit goes out only when the setting itself
// says Series.
TEST(MultipleOutput, UntilReleaseEncodesUnitOutput) {
  PedalSetting setting = MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x83, 0x00, 0x00, 0x00, 0x04});
  EncodeMultipleSimultaneousOutputSetting(setting, DecodeMultipleSimultaneousOutputSetting(setting));
  EXPECT_EQ(setting.CommonData[3], 0x03);
}

// Stored and Encoded cover one modifier byte and six key places. Expected has the same order, so
// index 0 of an entry is the modifier and keys start at 1.
struct EntryCase {
  const char* Name;
  std::vector<std::uint8_t> Stored;  // output 1, CommonData 6..12
  KeyEntry Expected;
  int NumberOfKeys;
  std::vector<std::uint8_t> Encoded;
};

class MultipleOutputEntries : public testing::TestWithParam<EntryCase> {};

// The record is encoded again from the decoded value, which shows that keys behind the end of the
// list are gone from the record as well.
TEST_P(MultipleOutputEntries, KeyListEndsAtTheFirstZeroAfterTheFirstKey) {
  const auto& c = GetParam();
  const auto& s = c.Stored;
  PedalSetting setting =
      MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x01, 0x00, 0x00, s[0], s[1], s[2], s[3], s[4], s[5], s[6]});
  const auto value = DecodeMultipleSimultaneousOutputSetting(setting);
  EXPECT_EQ(value.KeyData[0], c.Expected);
  EXPECT_EQ(value.NumberOfKeys[0], c.NumberOfKeys);
  EncodeMultipleSimultaneousOutputSetting(setting, value);
  EXPECT_EQ(Bytes(setting, 6, 12), c.Encoded);
}

// In the first case 0x05 stands behind a zero and is dropped. A zero in the first key place does
// not end the list, so 0x00, 0x05, 0x06 counts as three keys. 0xED, which is 237, is still a valid
// code, while 0xEE and 0xFF are replaced by 0x04 and still counted. The modifier byte may hold
// 0xFF.
INSTANTIATE_TEST_SUITE_P(Table, MultipleOutputEntries,
                         testing::Values(EntryCase{"StopsAtZero",
                                                   {0x01, 0x04, 0x00, 0x05, 0x00, 0x00, 0x00},
                                                   {0x01, 0x04, 0, 0, 0, 0, 0},
                                                   1,
                                                   {0x01, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}},
                                         EntryCase{"LeadingNothing",
                                                   {0x00, 0x00, 0x05, 0x06, 0x00, 0x00, 0x00},
                                                   {0x00, 0x00, 0x05, 0x06, 0, 0, 0},
                                                   3,
                                                   {0x00, 0x00, 0x05, 0x06, 0x00, 0x00, 0x00}},
                                         EntryCase{"SixKeys",
                                                   {0x80, 0x04, 0x05, 0x06, 0x07, 0x08, 0xED},
                                                   {0x80, 0x04, 0x05, 0x06, 0x07, 0x08, 0xED},
                                                   6,
                                                   {0x80, 0x04, 0x05, 0x06, 0x07, 0x08, 0xED}},
                                         EntryCase{"InvalidCodes",
                                                   {0xFF, 0xEE, 0x05, 0xFF, 0x00, 0x00, 0x00},
                                                   {0xFF, 0x04, 0x05, 0x04, 0, 0, 0},
                                                   3,
                                                   {0xFF, 0x04, 0x05, 0x04, 0x00, 0x00, 0x00}}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

TEST(MultipleOutput, InvalidCodeInLaterOutputIsRewrittenInAdditionalData) {
  PedalSetting setting = MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04});
  setting.AdditionalData[0 + 1] = 0x05;
  setting.AdditionalData[7 + 1] = 0x06;
  // 0xFA is above the highest accepted code, so it becomes 0x04 in the value and at the same index
  // in the record.
  setting.AdditionalData[7 + 2] = 0xFA;
  const auto value = DecodeMultipleSimultaneousOutputSetting(setting);
  EXPECT_EQ(value.KeyData[2], (KeyEntry{0x00, 0x06, 0x04, 0, 0, 0, 0}));
  EXPECT_EQ(value.NumberOfKeys[2], 2);
  EXPECT_EQ(setting.AdditionalData[9], 0x04);
}

TEST(MultipleOutput, OutputsBeyondTheCountAreNeitherReadNorRepairedButOverwritten) {
  PedalSetting setting = MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04});
  for (std::size_t i = 0; i < AdditionalDataSize; ++i) {
    // Four outputs use 3 * 7 = 21 bytes here. The rest is filled with an invalid code, so reading
    // one output too many would trigger a repair and change the record.
    setting.AdditionalData[i] = i < 21 ? 0x05 : 0xFA;
  }
  const PedalSetting before = setting;
  const auto value = DecodeMultipleSimultaneousOutputSetting(setting);
  EXPECT_EQ(setting, before);
  // The index counts from zero, so 4 is output 5. Such outputs come back as empty entries with one
  // key, not with zero keys.
  for (std::size_t o = 4; o < MaxNumberOfOutput; ++o) {
    EXPECT_EQ(value.KeyData[o], KeyEntry{}) << "output " << o + 1;
    EXPECT_EQ(value.NumberOfKeys[o], 1);
  }
  // Output 4 is the last one counted and must still be read in full, which guards the upper end of
  // the loop.
  EXPECT_EQ(value.KeyData[3], (KeyEntry{0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05}));

  EncodeMultipleSimultaneousOutputSetting(setting, value);
  // The 42 bytes of outputs 5 to 10 turn from 0xFA to zero, so encoding does not preserve data
  // behind the count.
  EXPECT_EQ(Additional(setting, 21, 62), std::vector<std::uint8_t>(42, 0));
  EXPECT_EQ(Additional(setting, 14, 20), std::vector<std::uint8_t>(7, 0x05));
}

}  // namespace
}  // namespace tredlix
