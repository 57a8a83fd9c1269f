/*
 * Checks the eleven-byte block that holds speed, acceleration and repeat count for the output
 * modes with a rate. DeviceSpeedValue and AccelerationFor derive device values from two indices,
 * EncodeRateBlock writes both the derived values and the indices, and DecodeRateBlock reads the
 * indices back, repairing unusable ones in the record itself. The tables check the arithmetic
 * first, then the byte layout, then the repairs. The last tests fix the defaults and the meaning
 * of a zero repeat count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RecordBuilder.h"
#include "model/RateBlock.h"

namespace tredlix {
namespace {

using test::Bytes;
using test::MakeRecord;

struct SpeedCase {
  RateMember Member;
  std::uint16_t SpeedIndex;
  std::uint16_t Expected;
};

class SpeedValue : public testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedValue, FollowsFromTheSpeedIndex) {
  EXPECT_EQ(DeviceSpeedValue(GetParam().Member, GetParam().SpeedIndex), GetParam().Expected);
}

// The continuous rows fit 10000 * i / (10000 - i), rounded to a whole number: 500 gives 5000000 /
// 9500 = 526, and 5000 gives 10000. Pointer and wheel indices pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, SpeedValue,
    testing::Values(
        SpeedCase{RateMember::ContinuousKeyOutput, 1, 1}, SpeedCase{RateMember::ContinuousKeyOutput, 10, 10},
        SpeedCase{RateMember::ContinuousKeyOutput, 100, 101}, SpeedCase{RateMember::ContinuousKeyOutput, 500, 526},
        SpeedCase{RateMember::ContinuousKeyOutput, 1000, 1111}, SpeedCase{RateMember::ContinuousKeyOutput, 2500, 3333},
        SpeedCase{RateMember::ContinuousKeyOutput, 5000, 10000}, SpeedCase{RateMember::ContinuousClick, 100, 101},
        SpeedCase{RateMember::ContinuousClick, 5000, 10000}, SpeedCase{RateMember::PointerMove, 100, 100},
        SpeedCase{RateMember::PointerMove, 10000, 10000}, SpeedCase{RateMember::WheelRotation, 2500, 2500}));

struct AccelerationCase {
  RateMember Member;
  bool Accelerated;
  std::uint16_t AccelerationIndex;
  AccelerationValues Expected;
};

class Acceleration : public testing::TestWithParam<AccelerationCase> {};

TEST_P(Acceleration, PeriodAndStepFollowFromTheIndex) {
  const auto& c = GetParam();
  EXPECT_EQ(AccelerationFor(c.Member, c.Accelerated, c.AccelerationIndex), c.Expected);
}

// The aliases name the base that is divided by the acceleration index to get the period: 1000
// here, shared with the two continuous members, and 10000 for the wheel.
constexpr auto Thousand = RateMember::PointerMove;
constexpr auto TenThousand = RateMember::WheelRotation;

// The period is base / index rounded to nearest, but not below 1: wheel index 1500 gives 6.67, so
// 7. With the base of 1000, an index above it keeps the period at 1 and raises the step instead,
// so 2500 gives 2.5, rounded up to 3. Without acceleration the period is the full base and the
// step 0, whatever the index.
INSTANTIATE_TEST_SUITE_P(
    Table, Acceleration,
    testing::Values(
        AccelerationCase{Thousand, true, 1, {1000, 1}}, AccelerationCase{Thousand, true, 3, {333, 1}},
        AccelerationCase{Thousand, true, 100, {10, 1}}, AccelerationCase{Thousand, true, 500, {2, 1}},
        AccelerationCase{Thousand, true, 1000, {1, 1}}, AccelerationCase{Thousand, true, 1500, {1, 2}},
        AccelerationCase{Thousand, true, 2500, {1, 3}}, AccelerationCase{Thousand, true, 10000, {1, 10}},
        AccelerationCase{RateMember::ContinuousKeyOutput, true, 3, {333, 1}},
        AccelerationCase{RateMember::ContinuousClick, true, 1500, {1, 2}},
        AccelerationCase{TenThousand, true, 1, {10000, 1}}, AccelerationCase{TenThousand, true, 3, {3333, 1}},
        AccelerationCase{TenThousand, true, 500, {20, 1}}, AccelerationCase{TenThousand, true, 1500, {7, 1}},
        AccelerationCase{TenThousand, true, 10000, {1, 1}}, AccelerationCase{Thousand, false, 500, {1000, 0}},
        AccelerationCase{RateMember::ContinuousClick, false, 100, {1000, 0}},
        AccelerationCase{TenThousand, false, 500, {10000, 0}}));

struct EncodeCase {
  const char* Name;
  RateMember Member;
  RateSetting Rate;
  std::size_t First;  // CommonData index of the block
  std::vector<std::uint8_t> Block;
};

class RateEncoding : public testing::TestWithParam<EncodeCase> {};

TEST_P(RateEncoding, WritesTheElevenBytesAndNothingElse) {
  const auto& c = GetParam();
  PedalSetting setting = MakeRecord(ModeKeyOutput, {}, 0xA5);
  EncodeRateBlock(setting, c.Member, c.Rate);
  EXPECT_EQ(Bytes(setting, c.First, c.First + 10), c.Block);
  // A block that starts at 1 ends at 11, so byte 12 must keep the filler as well as byte 0.
  for (std::size_t i = 0; i < CommonDataSize; ++i) {
    if (i < c.First || i > c.First + 10) {
      EXPECT_EQ(setting.CommonData[i], 0xA5) << "byte " << i;
    }
  }
  EXPECT_EQ(setting.OutputMode, ModeKeyOutput);
}

// Order in the block: speed value, period, step (one byte), repeat count, speed index,
// acceleration index, with two-byte fields high byte first. WheelNotAccelerated expects the period
// 0x2710 (10000), step 0, and 1 as the stored acceleration index although 500 was given.
// ContinuousClickNumbered turns speed index 5000 (0x1388) into the value 0x2710.
INSTANTIATE_TEST_SUITE_P(Table, RateEncoding,
                         testing::Values(EncodeCase{"ContinuousKeyAccelerated",
                                                    RateMember::ContinuousKeyOutput,
                                                    {10, true, 100, {}},
                                                    2,
                                                    {0x00, 0x0A, 0x00, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x64}},
                                         EncodeCase{"WheelNotAccelerated",
                                                    RateMember::WheelRotation,
                                                    {10, false, 500, {false, 3}},
                                                    1,
                                                    {0x00, 0x0A, 0x27, 0x10, 0x00, 0x00, 0x03, 0x00, 0x0A, 0x00, 0x01}},
                                         EncodeCase{"PointerAboveThousand",
                                                    RateMember::PointerMove,
                                                    {10, true, 2500, {}},
                                                    2,
                                                    {0x00, 0x0A, 0x00, 0x01, 0x03, 0x00, 0x00, 0x00, 0x0A, 0x09, 0xC4}},
                                         EncodeCase{
                                             "ContinuousClickNumbered",
                                             RateMember::ContinuousClick,
                                             {5000, true, 1000, {false, 65535}},
                                             1,
                                             {0x27, 0x10, 0x00, 0x01, 0x01, 0xFF, 0xFF, 0x13, 0x88, 0x03, 0xE8}}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

struct DecodeCase {
  const char* Name;
  RateMember Member;
  std::uint16_t StoredSpeed;
  std::uint16_t StoredAcceleration;
  std::uint8_t StoredStep;
  std::uint16_t StoredRepeat;
  RateSetting Expected;
  // Indices expected in the record after decoding, since a repair is written back as well as
  // returned.
  std::uint16_t SpeedAfter;
  std::uint16_t AccelerationAfter;
};

class RateDecoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(RateDecoding, CorrectsOutOfRangeIndicesInTheRecord) {
  const auto& c = GetParam();
  // Wheel and continuous click have one byte before the block, the other two members have two.
  const std::size_t base = (c.Member == RateMember::WheelRotation || c.Member == RateMember::ContinuousClick) ? 1 : 2;
  auto put16 = [](PedalSetting& record, std::size_t i, std::uint16_t v) {
    record.CommonData[i] = static_cast<std::uint8_t>(v >> 8);
    record.CommonData[i + 1] = static_cast<std::uint8_t>(v);
  };
  // The speed value and period bytes keep the 0x5A filler, so a decoder that relied on them or
  // recomputed them would fail.
  PedalSetting setting = MakeRecord(static_cast<std::uint8_t>(c.Member), {}, 0x5A);
  put16(setting, base + 7, c.StoredSpeed);
  put16(setting, base + 9, c.StoredAcceleration);
  setting.CommonData[base + 4] = c.StoredStep;
  put16(setting, base + 5, c.StoredRepeat);
  // Copied before decoding, so step, repeat count and filler are expected to stay; just the two
  // indices may change.
  PedalSetting expectedRecord = setting;
  put16(expectedRecord, base + 7, c.SpeedAfter);
  put16(expectedRecord, base + 9, c.AccelerationAfter);

  EXPECT_EQ(DecodeRateBlock(setting, c.Member), c.Expected);
  EXPECT_EQ(setting, expectedRecord);
}

// A speed index of 0 or above the maximum becomes 10; the maximum is 5000 for continuous click and
// 10000 for the pointer. An acceleration index of 0 or above 10000 becomes 500, even when the step
// is 0. A step of 2 counts as accelerated, and a repeat of 0 as until release.
INSTANTIATE_TEST_SUITE_P(
    Table, RateDecoding,
    testing::Values(
        DecodeCase{
            "SpeedAboveContinuousMaximum", RateMember::ContinuousClick, 6000, 100, 1, 0, {10, true, 100, {}}, 10, 100},
        DecodeCase{
            "SpeedAtContinuousMaximum", RateMember::ContinuousClick, 5000, 100, 1, 0, {5000, true, 100, {}}, 5000, 100},
        DecodeCase{
            "SpeedAtPointerMaximum", RateMember::PointerMove, 10000, 1, 2, 7, {10000, true, 1, {false, 7}}, 10000, 1},
        DecodeCase{
            "SpeedAbovePointerMaximum", RateMember::PointerMove, 10001, 1, 2, 7, {10, true, 1, {false, 7}}, 10, 1},
        DecodeCase{"SpeedZero", RateMember::ContinuousKeyOutput, 0, 100, 1, 0, {10, true, 100, {}}, 10, 100},
        DecodeCase{"AccelerationZero", RateMember::WheelRotation, 20, 0, 1, 0, {20, true, 500, {}}, 20, 500},
        DecodeCase{
            "AccelerationAboveMaximum", RateMember::WheelRotation, 20, 10001, 0, 0, {20, false, 500, {}}, 20, 500},
        DecodeCase{"NotAcceleratedKeepsStoredIndex",
                   RateMember::ContinuousKeyOutput,
                   25,
                   1,
                   0,
                   3,
                   {25, false, 1, {false, 3}},
                   25,
                   1}),
    [](const auto& testInfo) { return testInfo.param.Name; });

TEST(RateBlock, DefaultsOfferTheAccelerationOfTheMember) {
  EXPECT_EQ(DefaultRateSetting(RateMember::ContinuousKeyOutput), (RateSetting{10, true, 100, {}}));
  EXPECT_EQ(DefaultRateSetting(RateMember::ContinuousClick), (RateSetting{10, true, 100, {}}));
  EXPECT_EQ(DefaultRateSetting(RateMember::PointerMove), (RateSetting{10, true, 500, {}}));
  EXPECT_EQ(DefaultRateSetting(RateMember::WheelRotation), (RateSetting{10, true, 500, {}}));
  // An empty {} repeat in the table rows therefore means until release, with 10 offered as the
  // count.
  EXPECT_EQ(DefaultRateSetting(RateMember::PointerMove).Repeat, (RepeatCount{true, 10}));
}

// The stored number cannot carry both flag and count: {true, 42} is stored as 0, which decodes to
// {true, 10}, so the 42 is lost.
TEST(RepeatCount, ZeroMeansUntilReleaseAndOffersTen) {
  EXPECT_EQ(DecodeRepeatCount(0), (RepeatCount{true, 10}));
  EXPECT_EQ(DecodeRepeatCount(65535), (RepeatCount{false, 65535}));
  EXPECT_EQ(EncodeRepeatCount({true, 42}), 0);
  EXPECT_EQ(EncodeRepeatCount({false, 42}), 42);
}

}  // namespace
}  // namespace tredlix
