/*
 * Checks how click, modifier plus click, pointer, wheel and continuous click settings are read
 * from and written to a pedal record. Decoding takes a record that it may also change: some
 * invalid bytes are replaced by a default in the record itself, while others are only read as a
 * default and stay stored. Encoding sets the mode and writes the bytes that belong to it. The
 * tests therefore compare whole records where they can, with a recognisable filler in the
 * remaining bytes to reveal stray writes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RecordBuilder.h"
#include "model/MouseOutputEncodings.h"

namespace tredlix {
namespace {

using test::Bytes;
using test::MakeRecord;

// Also the timing expected from decoding a single click, whose record stores none.
constexpr DoubleClickTiming DefaultTiming{15, false, 15};

ClickSetting Single(std::uint8_t button) { return {false, 0, button, false, DefaultTiming}; }
// The single button is set to left because decoding a combination is expected to leave it there,
// and the comparison covers that member too.
ClickSetting Simultaneous(std::uint8_t buttons) { return {true, buttons, ButtonLeft, false, DefaultTiming}; }
ClickSetting Double(std::uint8_t button, DoubleClickTiming timing) { return {false, 0, button, true, timing}; }

// Stored is the record before decoding and After the same bytes afterwards; they differ just where
// a repair is expected.
struct ClickDecodeCase {
  const char* Name;
  std::uint8_t Mode;
  std::vector<std::uint8_t> Stored;  // bytes 0..3
  ClickSetting Expected;
  std::vector<std::uint8_t> After;
};

class ClickDecoding : public testing::TestWithParam<ClickDecodeCase> {};

TEST_P(ClickDecoding, RepairsInvalidBytesInTheRecord) {
  const auto& c = GetParam();
  // The filler 0x66 goes into both the input and the expected record, so a repair that touched
  // anything past byte 3 would fail the comparison.
  PedalSetting setting = MakeRecord(c.Mode, {c.Stored[0], c.Stored[1], c.Stored[2], c.Stored[3]}, 0x66);
  EXPECT_EQ(DecodeClickSetting(setting), c.Expected);
  EXPECT_EQ(setting, MakeRecord(c.Mode, {c.After[0], c.After[1], c.After[2], c.After[3]}, 0x66));
}

// Buttons are bits: left 1, right 2, middle 4. A plain click accepts combinations such as 5, left
// and middle, but 0 and 8 become 1. A double click takes one button, so 3 becomes 1 as well. Its
// timing sits in bytes 1 to 3, where a zero length in byte 1 or 3 is raised to 1 and written back.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickDecoding,
    testing::Values(ClickDecodeCase{"Middle", ModeClick, {0x04, 0, 0, 0}, Single(ButtonMiddle), {0x04, 0, 0, 0}},
                    ClickDecodeCase{"LeftAndMiddle", ModeClick, {0x05, 0, 0, 0}, Simultaneous(5), {0x05, 0, 0, 0}},
                    ClickDecodeCase{"AllThree", ModeClick, {0x07, 0, 0, 0}, Simultaneous(7), {0x07, 0, 0, 0}},
                    ClickDecodeCase{"NoButton", ModeClick, {0x00, 0, 0, 0}, Single(ButtonLeft), {0x01, 0, 0, 0}},
                    ClickDecodeCase{"UnknownButton", ModeClick, {0x08, 0, 0, 0}, Single(ButtonLeft), {0x01, 0, 0, 0}},
                    ClickDecodeCase{"DoubleMiddle",
                                    ModeDoubleClick,
                                    {0x04, 0x0F, 0x00, 0x0F},
                                    Double(ButtonMiddle, {15, false, 15}),
                                    {0x04, 0x0F, 0x00, 0x0F}},
                    ClickDecodeCase{"DoubleUntilRelease",
                                    ModeDoubleClick,
                                    {0x02, 0x1E, 0x01, 0x32},
                                    Double(ButtonRight, {30, true, 50}),
                                    {0x02, 0x1E, 0x01, 0x32}},
                    // Any second-click byte but 1 reads as "as long as the first"; the record keeps it.
                    ClickDecodeCase{"DoubleSecondClickOther",
                                    ModeDoubleClick,
                                    {0x01, 0x0F, 0x07, 0x0F},
                                    Double(ButtonLeft, {15, false, 15}),
                                    {0x01, 0x0F, 0x07, 0x0F}},
                    ClickDecodeCase{"DoubleCombinationButton",
                                    ModeDoubleClick,
                                    {0x03, 0x0F, 0x00, 0x0F},
                                    Double(ButtonLeft, {15, false, 15}),
                                    {0x01, 0x0F, 0x00, 0x0F}},
                    ClickDecodeCase{"DoubleZeroLengths",
                                    ModeDoubleClick,
                                    {0x01, 0x00, 0x00, 0x00},
                                    Double(ButtonLeft, {1, false, 1}),
                                    {0x01, 0x01, 0x00, 0x01}}),
    [](const auto& testInfo) { return testInfo.param.Name; });

struct ClickEncodeCase {
  const char* Name;
  ClickSetting Value;
  std::uint8_t Mode;
  std::vector<std::uint8_t> Leading;
};

class ClickEncoding : public testing::TestWithParam<ClickEncodeCase> {};

// The record starts in another mode and full of 0xA5. A plain click may change the mode and byte
// 0, so bytes 1 to 3 must still hold 0xA5; a double click changes bytes 0 to 3.
TEST_P(ClickEncoding, WritesOnlyTheModesBytes) {
  const auto& c = GetParam();
  PedalSetting setting = MakeRecord(ModePointerMove, {}, 0xA5);
  EncodeClickSetting(setting, c.Value);
  PedalSetting expected = MakeRecord(c.Mode, {}, 0xA5);
  // Leading holds one or four bytes, and the bytes after them keep the filler in the expected
  // record.
  std::copy(c.Leading.begin(), c.Leading.end(), expected.CommonData.begin());
  EXPECT_EQ(setting, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClickEncoding,
    testing::Values(
        ClickEncodeCase{"LeftAndRight", Simultaneous(3), ModeClick, {0x03}},
        ClickEncodeCase{"SingleRight", Single(ButtonRight), ModeClick, {0x02}},
        ClickEncodeCase{"RightDouble", Double(ButtonRight, {30, true, 50}), ModeDoubleClick, {0x02, 0x1E, 0x01, 0x32}},
        // The simultaneous choice wins over a double click left ticked.
        ClickEncodeCase{"SimultaneousBeatsDouble", {true, 6, ButtonLeft, true, {30, true, 50}}, ModeClick, {0x06}},
        ClickEncodeCase{"Default", DefaultClickSetting(), ModeClick, {0x01}}),
    [](const auto& testInfo) { return testInfo.param.Name; });

// Decoding turns the stored 0x07 into false without touching the record, and encoding false writes
// 0x00. A decode followed by an encode can thus change a record although the setting is the same.
TEST(Click, SecondClickByteIsRewrittenByTheNextEncoding) {
  PedalSetting setting = MakeRecord(ModeDoubleClick, {0x01, 0x0F, 0x07, 0x0F});
  EncodeClickSetting(setting, DecodeClickSetting(setting));
  // Both ends of the range count, so 0 to 3 compares four bytes.
  EXPECT_EQ(Bytes(setting, 0, 3), (std::vector<std::uint8_t>{0x01, 0x0F, 0x00, 0x0F}));
}

// Byte 0 holds the modifiers and byte 1 the button. A double click keeps its timing in bytes 3 to
// 5, with byte 2 left out of the setting.
struct ModifierClickDecodeCase {
  const char* Name;
  std::uint8_t Mode;
  std::vector<std::uint8_t> Stored;  // bytes 0..5
  ModifierPlusClickSetting Expected;
  std::vector<std::uint8_t> After;
};

class ModifierPlusClickDecoding : public testing::TestWithParam<ModifierClickDecodeCase> {};

TEST_P(ModifierPlusClickDecoding, RepairsInvalidBytesInTheRecord) {
  const auto& c = GetParam();
  const auto& s = c.Stored;
  const auto& a = c.After;
  PedalSetting setting = MakeRecord(c.Mode, {s[0], s[1], s[2], s[3], s[4], s[5]}, 0x66);
  EXPECT_EQ(DecodeModifierPlusClickSetting(setting), c.Expected);
  EXPECT_EQ(setting, MakeRecord(c.Mode, {a[0], a[1], a[2], a[3], a[4], a[5]}, 0x66));
}

// A modifier byte of 0 is repaired to 1 and button 3 to left. Byte 2 keeps its value even when it
// is 0x09. In the last case the zero lengths in bytes 3 and 5 become 1, while the 0x02 between
// them reads as false and stays.
INSTANTIATE_TEST_SUITE_P(Table, ModifierPlusClickDecoding,
                         testing::Values(ModifierClickDecodeCase{"NoModifierNoButton",
                                                                 ModeModifierClick,
                                                                 {0x00, 0x03, 0, 0, 0, 0},
                                                                 {1, ButtonLeft, false, DefaultTiming},
                                                                 {0x01, 0x01, 0, 0, 0, 0}},
                                         ModifierClickDecodeCase{"ShiftRight",
                                                                 ModeModifierClick,
                                                                 {0x02, 0x02, 0x09, 0, 0, 0},
                                                                 {2, ButtonRight, false, DefaultTiming},
                                                                 {0x02, 0x02, 0x09, 0, 0, 0}},
                                         ModifierClickDecodeCase{"DoubleTimingAtThree",
                                                                 ModeModifierDoubleClick,
                                                                 {0x04, 0x04, 0x09, 0x14, 0x01, 0x28},
                                                                 {4, ButtonMiddle, true, {20, true, 40}},
                                                                 {0x04, 0x04, 0x09, 0x14, 0x01, 0x28}},
                                         ModifierClickDecodeCase{"DoubleZeroLengths",
                                                                 ModeModifierDoubleClick,
                                                                 {0x01, 0x01, 0x00, 0x00, 0x02, 0x00},
                                                                 {1, ButtonLeft, true, {1, false, 1}},
                                                                 {0x01, 0x01, 0x00, 0x01, 0x02, 0x01}}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

TEST(ModifierPlusClick, DoubleClickWritesTimingAtThreeAndSkipsByteTwo) {
  PedalSetting setting = MakeRecord(ModeKeyOutput, {}, 0xA5);
  EncodeModifierPlusClickSetting(setting, {2, ButtonRight, true, DefaultTiming});
  // Byte 2 is expected to keep the 0xA5 that was there before, so the encoder must not clear it.
  PedalSetting expected = MakeRecord(ModeModifierDoubleClick, {0x02, 0x02, 0xA5, 0x0F, 0x00, 0x0F}, 0xA5);
  EXPECT_EQ(setting, expected);
}

TEST(ModifierPlusClick, SingleClickWritesTwoBytes) {
  PedalSetting setting = MakeRecord(ModeKeyOutput, {}, 0xA5);
  // The timing differs from the default on purpose: with the double click flag off, none of 30,
  // true and 50 may reach the record.
  EncodeModifierPlusClickSetting(setting, {0x81, ButtonMiddle, false, {30, true, 50}});
  EXPECT_EQ(setting, MakeRecord(ModeModifierClick, {0x81, 0x04}, 0xA5));
}

// The default carries modifier 0, although decoding a stored 0 yields 1. The two must not be
// treated as the same setting.
TEST(ModifierPlusClick, DefaultHasNoModifier) {
  EXPECT_EQ(DefaultModifierPlusClickSetting(), (ModifierPlusClickSetting{0, ButtonLeft, false, DefaultTiming}));
}

// Each axis is a step of 1, 0 or 0xFF, which is -1 as a signed byte. Positive is right and down,
// so 0x01 with 0xFF means upper right.
struct PointerDecodeCase {
  std::uint8_t Horizontal;
  std::uint8_t Vertical;
  PointerDirection Expected;
  bool Rewritten;
};

class PointerDirectionDecoding : public testing::TestWithParam<PointerDecodeCase> {};

// The pair is repaired as a whole: 0x01 with 0x02 has a valid horizontal step, yet the result is
// plain right, stored as 0x01, 0x00. The bytes after the pair form a valid rate block, so only the
// direction is at issue.
TEST_P(PointerDirectionDecoding, InvalidPairsBecomeRight) {
  const auto& c = GetParam();
  PedalSetting setting = MakeRecord(ModePointerMove, {c.Horizontal, c.Vertical, 0, 10, 0, 2, 1, 0, 0, 0, 10, 1, 0xF4});
  EXPECT_EQ(DecodePointerMoveSetting(setting).Direction, c.Expected);
  const std::vector<std::uint8_t> after =
      c.Rewritten ? std::vector<std::uint8_t>{0x01, 0x00} : std::vector<std::uint8_t>{c.Horizontal, c.Vertical};
  EXPECT_EQ(Bytes(setting, 0, 1), after);
}

INSTANTIATE_TEST_SUITE_P(Table, PointerDirectionDecoding,
                         testing::Values(PointerDecodeCase{0x01, 0x00, PointerDirection::Right, false},
                                         PointerDecodeCase{0xFF, 0x00, PointerDirection::Left, false},
                                         PointerDecodeCase{0x00, 0x01, PointerDirection::Down, false},
                                         PointerDecodeCase{0x00, 0xFF, PointerDirection::Up, false},
                                         PointerDecodeCase{0x01, 0x01, PointerDirection::LowerRight, false},
                                         PointerDecodeCase{0x01, 0xFF, PointerDirection::UpperRight, false},
                                         PointerDecodeCase{0xFF, 0xFF, PointerDirection::UpperLeft, false},
                                         PointerDecodeCase{0xFF, 0x01, PointerDirection::LowerLeft, false},
                                         PointerDecodeCase{0x00, 0x00, PointerDirection::Right, true},
                                         PointerDecodeCase{0x02, 0x00, PointerDirection::Right, true},
                                         PointerDecodeCase{0x01, 0x02, PointerDirection::Right, true}));

TEST(PointerMove, EncodesDirectionAndRate) {
  PedalSetting setting = MakeRecord(ModeKeyOutput, {}, 0xA5);
  // The rate block follows the two direction bytes and fills bytes 2 to 12, high byte first. 500
  // is stored as 0x01F4 in the last two bytes, and also as 1000 / 500 = 2 in bytes 4 and 5. The
  // repeat count 5 is in bytes 7 and 8.
  EncodePointerMoveSetting(setting, {PointerDirection::UpperLeft, {100, true, 500, {false, 5}}});
  EXPECT_EQ(setting, MakeRecord(ModePointerMove,
                                {0xFF, 0xFF, 0x00, 0x64, 0x00, 0x02, 0x01, 0x00, 0x05, 0x00, 0x64, 0x01, 0xF4}, 0xA5));
}

// Byte 6 is the flag, here 0, and bytes 11 and 12 give the 1 that follows it in the setting.
TEST(PointerMove, DecodesRateFromTheBlock) {
  PedalSetting setting =
      MakeRecord(ModePointerMove, {0xFF, 0x01, 0x00, 0x64, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00, 0x64, 0x00, 0x01});
  EXPECT_EQ(DecodePointerMoveSetting(setting),
            (PointerMoveSetting{PointerDirection::LowerLeft, {100, false, 1, {false, 5}}}));
}

// Unlike an invalid pointer direction, the unknown 0x05 is not repaired. The copy is taken before
// decoding because decoding could change the record.
TEST(WheelRotation, UnknownDirectionReadsForwardAndStays) {
  PedalSetting setting =
      MakeRecord(ModeWheelRotation, {0x05, 0x00, 0x0A, 0x00, 0x14, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x01, 0xF4});
  const PedalSetting before = setting;
  EXPECT_EQ(DecodeWheelRotationSetting(setting), (WheelRotationSetting{WheelDirection::Forward, {10, true, 500, {}}}));
  EXPECT_EQ(setting, before);
}

TEST(WheelRotation, BackwardDecodes) {
  PedalSetting setting =
      MakeRecord(ModeWheelRotation, {0xFF, 0x00, 0x0A, 0x00, 0x14, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x01, 0xF4});
  EXPECT_EQ(DecodeWheelRotationSetting(setting).Direction, WheelDirection::Backward);
}

// The direction takes one byte, so the rate block fills bytes 1 to 11 and byte 12 must keep its
// filler. Bytes 3 and 4 hold 10000 / 1500 = 6.67, stored as 7 and not cut down to 6, while bytes
// 10 and 11 hold 1500 itself as 0x05DC.
TEST(WheelRotation, EncodesOnTheTenThousandScaleAndLeavesByteTwelve) {
  PedalSetting setting = MakeRecord(ModeKeyOutput, {}, 0xA5);
  EncodeWheelRotationSetting(setting, {WheelDirection::Backward, {3, true, 1500, {}}});
  EXPECT_EQ(setting, MakeRecord(ModeWheelRotation,
                                {0xFF, 0x00, 0x03, 0x00, 0x07, 0x01, 0x00, 0x00, 0x00, 0x03, 0x05, 0xDC, 0xA5}, 0xA5));
}

// 3 is a valid combination for a plain click, but a continuous click takes a single button, so the
// byte is rewritten to 1.
TEST(ContinuousClick, InvalidButtonBecomesLeftInTheRecord) {
  PedalSetting setting =
      MakeRecord(ModeContinuousClick, {0x03, 0x00, 0x0A, 0x00, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x64});
  EXPECT_EQ(DecodeContinuousClickSetting(setting), (ContinuousClickSetting{ButtonLeft, {10, true, 100, {}}}));
  EXPECT_EQ(setting.CommonData[0], 0x01);
}

TEST(ContinuousClick, EncodesButtonAndRate) {
  PedalSetting setting = MakeRecord(ModeKeyOutput, {}, 0xA5);
  // With the flag off, the 300 is not stored: bytes 10 and 11 hold 1 instead, and bytes 3 and 4
  // hold 1000 to match. The repeat count 2 goes to bytes 6 and 7.
  EncodeContinuousClickSetting(setting, {ButtonMiddle, {1000, false, 300, {false, 2}}});
  EXPECT_EQ(setting, MakeRecord(ModeContinuousClick,
                                {0x04, 0x04, 0x57, 0x03, 0xE8, 0x00, 0x00, 0x02, 0x03, 0xE8, 0x00, 0x01, 0xA5}, 0xA5));
}

TEST(MouseDefaults, OfferedWhenTheRecordHoldsAnotherMode) {
  EXPECT_EQ(DefaultClickSetting(), Single(ButtonLeft));
  EXPECT_EQ(DefaultPointerMoveSetting(), (PointerMoveSetting{PointerDirection::Right, {10, true, 500, {}}}));
  EXPECT_EQ(DefaultWheelRotationSetting(), (WheelRotationSetting{WheelDirection::Forward, {10, true, 500, {}}}));
  // Continuous click starts at 100, where pointer and wheel start at 500.
  EXPECT_EQ(DefaultContinuousClickSetting(), (ContinuousClickSetting{ButtonLeft, {10, true, 100, {}}}));
}

}  // namespace
}  // namespace tredlix
