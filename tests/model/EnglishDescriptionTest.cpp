/*
 * Checks the English texts, from single names up to the full description of a pedal record. The
 * first tests ask the key table for each code's name and explanation, then compare chosen ones,
 * along with pedal and modifier names. The later tests build a record for an output mode and
 * compare the whole text that PedalContents makes of it, which draws on those same names. The
 * tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "RecordBuilder.h"
#include "model/KeyUsageTable.h"
#include "model/PedalDescription.h"

namespace tredlix {
namespace {

bool Ascii(const std::string& text) {
  for (const char c : text) {
    // In UTF-8 each byte of a non-ASCII character is above 0x7F, so a look at single bytes is
    // enough. Without the cast, a signed char would hold such bytes as negative numbers and the
    // test would never find one.
    if (static_cast<unsigned char>(c) > 0x7F) {
      return false;
    }
  }
  return true;
}

// Runs through every code below KeyUsageCount, so a code added without an English text shows up
// here. A name must not be empty, while an explanation may be, as for Enter.
TEST(EnglishKeyTable, EveryNameAndExplanationIsEnglish) {
  for (int code = 0; code < KeyUsageCount; ++code) {
    EXPECT_TRUE(Ascii(GetKeyName(code, Language::English))) << code << " " << GetKeyName(code, Language::English);
    EXPECT_TRUE(Ascii(GetKeyExplanation(code, Language::English)))
        << code << " " << GetKeyExplanation(code, Language::English);
    EXPECT_FALSE(GetKeyName(code, Language::English).empty()) << code;
  }
}

struct EnglishKeyCase {
  int UsageId;
  std::string Name;
  std::string Explanation;
};

class EnglishKeys : public testing::TestWithParam<EnglishKeyCase> {};

TEST_P(EnglishKeys, UseTheUsualEnglishKeyNames) {
  EXPECT_EQ(GetKeyName(GetParam().UsageId, Language::English), GetParam().Name);
  EXPECT_EQ(GetKeyExplanation(GetParam().UsageId, Language::English), GetParam().Explanation);
}

// The shifted characters are those of a US keyboard: 31 gives @ and 46 gives +. 233 lies above
// 231, the last modifier key of the USB keyboard page, and stands for a mouse action in this
// table.
INSTANTIATE_TEST_SUITE_P(
    Table, EnglishKeys,
    testing::Values(EnglishKeyCase{0, "None", "Outputs nothing"}, EnglishKeyCase{4, "a", "Shift + this key: capital A"},
                    EnglishKeyCase{31, "2", "Shift + this key: @"}, EnglishKeyCase{40, "Enter (Return)", ""},
                    EnglishKeyCase{46, "=", "Shift + this key: +"}, EnglishKeyCase{53, "`", "Shift + this key: ~"},
                    EnglishKeyCase{79, "Right Arrow", ""},
                    EnglishKeyCase{90, "Keypad Down Arrow", "Key on the numeric keypad; 2 with Num Lock on"},
                    EnglishKeyCase{139, "Muhenkan", ""}, EnglishKeyCase{224, "Left Ctrl", ""},
                    EnglishKeyCase{227, "Left Windows key", ""},
                    EnglishKeyCase{233, "Release left button (not normally used)", "Ends a left click"}));

TEST(EnglishNames, PedalsAndModifiers) {
  EXPECT_EQ(GetPedalName(0, 1, Language::English), "Pedal");
  EXPECT_EQ(GetPedalName(2, 4, Language::English), "Far right pedal");
  EXPECT_EQ(GetPedalName(3, 5, Language::English), "Far left pedal");
  // 0x91 is 0x01 + 0x10 + 0x80, and the names follow the bits from the lowest up: Left Ctrl, Right
  // Ctrl, Right Windows key.
  EXPECT_EQ(GetModifierName(0x91, Language::English), "Left Ctrl+Right Ctrl+Right Windows key");
}

struct EnglishContentsCase {
  const char* Name;
  PedalSetting Setting;
  std::string Expected;
};

class EnglishContents : public testing::TestWithParam<EnglishContentsCase> {};

// Lines are joined by \r\n with none after the last, so a stray line break at the end would fail
// the comparison.
TEST_P(EnglishContents, DescribeEachOutputMode) {
  EXPECT_EQ(PedalContents(GetParam().Setting, Language::English), GetParam().Expected);
}

using test::MakeRecord;

// Needs a function of its own because the second output lies in AdditionalData, which is filled
// after MakeRecord has set the leading bytes. The bytes 0x02, 0x04, 0x05 are read as Left Shift, a
// and b for output 1; 0 and 234 are read as no modifier and "Press right button" for output 2.
PedalSetting MultipleOutput() {
  PedalSetting setting = MakeRecord(ModeMultipleOutput, {0x0A, 0x14, 0x00, 0x82, 0x00, 0x03, 0x02, 0x04, 0x05});
  setting.AdditionalData[0] = 0;
  setting.AdditionalData[1] = 234;
  return setting;
}

// Just the bytes that matter to a case are given; the rest are zero, which is why speeds and rates
// read 0. Buttons are bits: 1 left, 2 right, 4 middle, so 3 is left and right together. In
// "DoubleClick" 0x1E is 30 ms and 0x32 is 50 ms, while the 0x01 between them is no time but means
// until the release. Directions are signed bytes: 0xFF is -1, so 0x01, 0xFF points up right and a
// wheel value of 0xFF turns backward.
INSTANTIATE_TEST_SUITE_P(
    Modes, EnglishContents,
    testing::Values(
        EnglishContentsCase{"KeyOutput", MakeRecord(ModeKeyOutput, {0x01, 0x04}),
                            "[Output mode] Key output\r\n[Key] a\r\n[Key description] Shift + this key: capital A\r\n"
                            "[Modifiers] Left Ctrl"},
        EnglishContentsCase{"Click", MakeRecord(ModeClick, {3}),
                            "[Output mode] Click\r\n[Button] Left and right together"},
        EnglishContentsCase{"DoubleClick", MakeRecord(ModeDoubleClick, {0x02, 0x1E, 0x01, 0x32}),
                            "[Output mode] Double click\r\n[Button] Right\r\n[First click length] 30 ms\r\n"
                            "[Second click length] Until the pedal is released\r\n[Interval between clicks] 50 ms"},
        EnglishContentsCase{"ModifierClick", MakeRecord(ModeModifierClick, {0x02, 0x04}),
                            "[Output mode] Modifier + click\r\n[Modifiers] Left Shift\r\n[Click] Middle button click"},
        EnglishContentsCase{"ModifierDoubleClick",
                            MakeRecord(ModeModifierDoubleClick, {0x10, 0x01, 0x99, 0x0F, 0x00, 0x14}),
                            "[Output mode] Modifier + double click\r\n[Modifiers] Right Ctrl\r\n"
                            "[Click] Left button double click\r\n[First click length] 15 ms\r\n"
                            "[Second click length] Same as the first click\r\n[Interval between clicks] 20 ms"},
        EnglishContentsCase{"ContinuousKeyOutput", MakeRecord(ModeContinuousKeyOutput, {0x00, 0x28}),
                            "[Output mode] Continuous key output\r\n[Key] Enter (Return)\r\n[Modifiers] None\r\n"
                            "[Speed] 0 times per second\r\n"
                            "[Acceleration] Off\r\n[Acceleration rate] 0\r\n[Repeat] Until the pedal is released"},
        EnglishContentsCase{"PointerMove", MakeRecord(ModePointerMove, {0x01, 0xFF}),
                            "[Output mode] Pointer movement\r\n[Direction] Up right\r\n[Speed] 0 pixels per second\r\n"
                            "[Acceleration] Off\r\n[Acceleration rate] 0\r\n[Repeat] Until the pedal is released"},
        EnglishContentsCase{"WheelRotation", MakeRecord(ModeWheelRotation, {0xFF}),
                            "[Output mode] Wheel rotation\r\n[Direction] Backward\r\n[Speed] 0 times per second\r\n"
                            "[Acceleration] Off\r\n[Acceleration rate] 0\r\n[Repeat] Until the pedal is released"},
        EnglishContentsCase{"ContinuousClick", MakeRecord(ModeContinuousClick, {0x04}),
                            "[Output mode] Continuous click\r\n[Button] Middle\r\n[Speed] 0 times per second\r\n"
                            "[Acceleration] Off\r\n[Acceleration rate] 0\r\n[Repeat] Until the pedal is released"},
        EnglishContentsCase{"MultipleOutput", MultipleOutput(),
                            "[Output mode] Multiple output\r\n[Hold time] 10 ms\r\n[Interval] 20 ms\r\n"
                            "[Number of outputs] 2\r\n[Repeat count] 3\r\n[Repeat unit] Sequence\r\n"
                            "[Output 1] [Left Shift] + [a] + [b]\r\n[Output 2] [Press right button]"},
        EnglishContentsCase{"OutputAtChange", MakeRecord(ModeOutputAtChange, {0x03, 0x00, 0x04, 0x00, 233}),
                            "[Output mode] Output on change\r\n[Output when pressed] The following\r\n[Key] a\r\n"
                            "[Key description] Shift + this key: capital A\r\n[Output when released] The following\r\n"
                            "[Click] Release left button\r\n[Click description] Ends a left click"}),
    [](const testing::TestParamInfo<EnglishContentsCase>& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace
}  // namespace tredlix
