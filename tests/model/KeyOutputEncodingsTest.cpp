/*
 * Checks how key selections are stored in a pedal record and read back, for the key output,
 * continuous key output and output-at-change modes. Encoders set the mode and write their own
 * bytes; decoders return the selection and also repair the record they are given, so the tests
 * look at the record after the call as well as at the result. Records are filled with a marker
 * byte where a test must show that the remaining bytes stay untouched. What is encoded does not
 * always come back the same, since empty or invalid keys are replaced by a default for the mode.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RecordBuilder.h"
#include "model/KeyOutputEncodings.h"

namespace tredlix {
namespace {

using test::Bytes;
using test::MakeRecord;
using Form = KeySelectionForm;

// A key of {} means that none is chosen, which is what the decoders return for modifiers alone. It
// is not the same as a key of 0.
KeySelection Select(Form form, std::uint8_t modifiers, std::optional<std::uint8_t> key) {
  return {form, modifiers, key};
}

struct LeadingDecodeCase {
  const char* Name;
  std::uint8_t Mode;
  std::vector<std::uint8_t> Stored;  // bytes 0 and 1
  KeySelection Expected;
  std::vector<std::uint8_t> After;
};

class LeadingKeyDecoding : public testing::TestWithParam<LeadingDecodeCase> {};

TEST_P(LeadingKeyDecoding, RepairsTheKeyInTheRecord) {
  const auto& c = GetParam();
  // The bytes after the first two are those of the default continuous setting, so in that mode the
  // rate needs no repair and the key alone is under test.
  PedalSetting setting =
      MakeRecord(c.Mode, {c.Stored[0], c.Stored[1], 0x00, 0x0A, 0x00, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x64});
  // The two decoders return different types, so just the selection they share is taken out. The
  // call also changes `setting`, which the second check below depends on.
  const KeySelection decoded = c.Mode == ModeKeyOutput ? DecodeKeyOutputSetting(setting).Selection
                                                       : DecodeContinuousKeyOutputSetting(setting).Selection;
  EXPECT_EQ(decoded, c.Expected);
  // Both ends of the range are included: 0 to 1 gives two bytes.
  EXPECT_EQ(Bytes(setting, 0, 1), c.After);
}

// A key of 0 is judged by the modifiers: with some set it means modifiers only and stays, with
// none it becomes the default, 4 for key output and 79 (0x4F) for continuous output. 0xE7 is still
// accepted for key output, while 0xE8 is replaced by 4; the modifiers 0x11 beside it are kept.
INSTANTIATE_TEST_SUITE_P(
    Table, LeadingKeyDecoding,
    testing::Values(
        LeadingDecodeCase{
            "KeyOutputEmpty", ModeKeyOutput, {0x00, 0x00}, Select(Form::WithoutModifiers, 0, 4), {0x00, 0x04}},
        LeadingDecodeCase{
            "KeyOutputModifiersOnly", ModeKeyOutput, {0x02, 0x00}, Select(Form::OnlyModifiers, 2, {}), {0x02, 0x00}},
        LeadingDecodeCase{
            "KeyOutputClickCode", ModeKeyOutput, {0x11, 0xE8}, Select(Form::WithModifiers, 0x11, 4), {0x11, 0x04}},
        LeadingDecodeCase{
            "KeyOutputHighestUsage", ModeKeyOutput, {0x00, 0xE7}, Select(Form::WithoutModifiers, 0, 231), {0x00, 0xE7}},
        LeadingDecodeCase{
            "KeyOutputWithModifiers", ModeKeyOutput, {0x40, 0x28}, Select(Form::WithModifiers, 0x40, 40), {0x40, 0x28}},
        LeadingDecodeCase{"ContinuousEmpty",
                          ModeContinuousKeyOutput,
                          {0x00, 0x00},
                          Select(Form::WithoutModifiers, 0, 79),
                          {0x00, 0x4F}},
        LeadingDecodeCase{"ContinuousInvalidKey",
                          ModeContinuousKeyOutput,
                          {0x00, 0xFF},
                          Select(Form::WithoutModifiers, 0, 79),
                          {0x00, 0x4F}},
        LeadingDecodeCase{"ContinuousModifiersOnly",
                          ModeContinuousKeyOutput,
                          {0x80, 0x00},
                          Select(Form::OnlyModifiers, 0x80, {}),
                          {0x80, 0x00}}),
    [](const auto& testInfo) { return testInfo.param.Name; });

struct KeyEncodeCase {
  const char* Name;
  KeySelection Selection;
  std::vector<std::uint8_t> Expected;
};

class KeyOutputEncoding : public testing::TestWithParam<KeyEncodeCase> {};

// Starts from another mode and fills the record with 0xA5, then compares whole records. This shows
// that the mode was set and that no byte beyond the first two was written.
TEST_P(KeyOutputEncoding, WritesBytesZeroAndOneOnly) {
  const auto& c = GetParam();
  PedalSetting setting = MakeRecord(ModePointerMove, {}, 0xA5);
  EncodeKeyOutputSetting(setting, {c.Selection});
  PedalSetting expected = MakeRecord(ModeKeyOutput, {c.Expected[0], c.Expected[1]}, 0xA5);
  EXPECT_EQ(setting, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyOutputEncoding,
    testing::Values(
        // Marked modifiers and a chosen key linger in the controls when the form excludes them.
        KeyEncodeCase{"WithoutModifiersIgnoresMarks", Select(Form::WithoutModifiers, 0x40, 40), {0x00, 0x28}},
        KeyEncodeCase{"OnlyModifiersIgnoresKey", Select(Form::OnlyModifiers, 0x05, 30), {0x05, 0x00}},
        KeyEncodeCase{"NoKeyChosen", Select(Form::WithoutModifiers, 0, {}), {0x00, 0x00}},
        KeyEncodeCase{"WithModifiers", Select(Form::WithModifiers, 0x11, 4), {0x11, 0x04}}),
    [](const auto& testInfo) { return testInfo.param.Name; });

// The order matters: the encoder stores key 0, and it is the decoder that then puts 4 into the
// record. Before the decode, CommonData[1] would still be 0.
TEST(KeyOutput, EmptyEncodingDecodesAsDefaultKey) {
  PedalSetting setting;
  EncodeKeyOutputSetting(setting, {Select(Form::WithoutModifiers, 0, {})});
  EXPECT_EQ(DecodeKeyOutputSetting(setting), DefaultKeyOutputSetting());
  EXPECT_EQ(setting.CommonData[1], 4);
}

TEST(KeyOutput, DefaultIsPlainA) {
  EXPECT_EQ(DefaultKeyOutputSetting().Selection, Select(Form::WithoutModifiers, 0, 4));
}

// The old mode and both fillings must give way just where the setting has bytes of its own. 0x4F
// is key 79, and the last four bytes hold 10 and 100 as two-byte numbers.
TEST(ContinuousKeyOutput, DefaultEncodesToItsKnownBytes) {
  PedalSetting setting = MakeRecord(ModeKeyOutput, {}, 0xA5);
  setting.AdditionalData.fill(0x11);
  EncodeContinuousKeyOutputSetting(setting, DefaultContinuousKeyOutputSetting());
  EXPECT_EQ(setting.OutputMode, ModeContinuousKeyOutput);
  EXPECT_EQ(Bytes(setting, 0, 12),
            (std::vector<std::uint8_t>{0x00, 0x4F, 0x00, 0x0A, 0x00, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x64}));
  // A sample from AdditionalData, which this mode must leave alone.
  EXPECT_EQ(setting.AdditionalData[62], 0x11);
}

TEST(ContinuousKeyOutput, DecodesKeyAndRateTogether) {
  // Two-byte numbers have the high byte first: 0x00, 0x19 is 25, and 0x07, 0xD0 is 7 * 256 + 208 =
  // 2000. The pair 0x00, 0x05 gives the 5.
  PedalSetting setting = MakeRecord(ModeContinuousKeyOutput,
                                    {0x02, 0x04, 0x00, 0x1A, 0x00, 0x01, 0x02, 0x00, 0x05, 0x00, 0x19, 0x07, 0xD0});
  const ContinuousKeyOutputSetting value = DecodeContinuousKeyOutputSetting(setting);
  EXPECT_EQ(value.Selection, Select(Form::WithModifiers, 2, 4));
  EXPECT_EQ(value.Rate, (RateSetting{25, true, 2000, {false, 5}}));
}

struct ChangeDecodeCase {
  const char* Name;
  std::vector<std::uint8_t> Stored;  // bytes 0..4
  OutputAtChangeSetting Expected;
  std::vector<std::uint8_t> After;
};

class OutputAtChangeDecoding : public testing::TestWithParam<ChangeDecodeCase> {};

// The filling 0x77 shows that the repair stays within bytes 0 to 4. The decode has to come first,
// as the second check looks at what it wrote back.
TEST_P(OutputAtChangeDecoding, CorrectsInOrderAndWritesBack) {
  const auto& c = GetParam();
  PedalSetting setting =
      MakeRecord(ModeOutputAtChange, {c.Stored[0], c.Stored[1], c.Stored[2], c.Stored[3], c.Stored[4]}, 0x77);
  EXPECT_EQ(DecodeOutputAtChangeSetting(setting), c.Expected);
  EXPECT_EQ(setting,
            MakeRecord(ModeOutputAtChange, {c.After[0], c.After[1], c.After[2], c.After[3], c.After[4]}, 0x77));
}

// The selection that either side falls back to in this mode when it has neither a usable key nor
// modifiers. 53 is the 0x35 in the tables below.
const KeySelection Hankaku = Select(Form::WithoutModifiers, 0, 53);

// Byte 0 holds bit 1 for pressing and bit 2 for releasing; 0 and 7 both become 3, so both sides
// are on. Then come modifiers and key for each side. Codes up to 0xED (237) are kept here, so
// mouse actions that key output replaces are valid in this mode, while 0xEE and 0xFF become 0x35.
// An invalid key does not cost the side its modifiers: 0x04, 0xEE turns into 0x04, 0x35.
INSTANTIATE_TEST_SUITE_P(
    Table, OutputAtChangeDecoding,
    testing::Values(
        ChangeDecodeCase{
            "AllZero", {0, 0, 0, 0, 0}, {{true, Hankaku}, {true, Hankaku}}, {0x03, 0x00, 0x35, 0x00, 0x35}},
        ChangeDecodeCase{"FlagsAboveThree",
                         {0x07, 0x00, 0x04, 0x00, 0x05},
                         {{true, Select(Form::WithoutModifiers, 0, 4)}, {true, Select(Form::WithoutModifiers, 0, 5)}},
                         {0x03, 0x00, 0x04, 0x00, 0x05}},
        // A disabled side still has its bytes repaired and decoded.
        ChangeDecodeCase{"ReleaseDisabled",
                         {0x01, 0x01, 0x06, 0x00, 0x00},
                         {{true, Select(Form::WithModifiers, 1, 6)}, {false, Hankaku}},
                         {0x01, 0x01, 0x06, 0x00, 0x35}},
        ChangeDecodeCase{
            "ClickCodesKept",
            {0x03, 0x00, 0xE8, 0x00, 0xED},
            {{true, Select(Form::WithoutModifiers, 0, 232)}, {true, Select(Form::WithoutModifiers, 0, 237)}},
            {0x03, 0x00, 0xE8, 0x00, 0xED}},
        ChangeDecodeCase{"InvalidCodesReplaced",
                         {0x02, 0x04, 0xEE, 0x00, 0xFF},
                         {{false, Select(Form::WithModifiers, 4, 53)}, {true, Hankaku}},
                         {0x02, 0x04, 0x35, 0x00, 0x35}},
        ChangeDecodeCase{"ModifiersOnly",
                         {0x01, 0x20, 0x00, 0x00, 0x00},
                         {{true, Select(Form::OnlyModifiers, 0x20, {})}, {false, Hankaku}},
                         {0x01, 0x20, 0x00, 0x00, 0x35}}),
    [](const auto& testInfo) { return testInfo.param.Name; });

struct ChangeEncodeCase {
  const char* Name;
  OutputAtChangeSetting Value;
  std::vector<std::uint8_t> Expected;
};

class OutputAtChangeEncoding : public testing::TestWithParam<ChangeEncodeCase> {};

// Another mode and the filling 0xA5 show that the mode is set and that bytes 0 to 4 are the ones
// written.
TEST_P(OutputAtChangeEncoding, WritesBytesZeroToFourOnly) {
  const auto& c = GetParam();
  PedalSetting setting = MakeRecord(ModeKeyOutput, {}, 0xA5);
  EncodeOutputAtChangeSetting(setting, c.Value);
  EXPECT_EQ(setting, MakeRecord(ModeOutputAtChange,
                                {c.Expected[0], c.Expected[1], c.Expected[2], c.Expected[3], c.Expected[4]}, 0xA5));
}

// A side that is off is stored as two zeros whatever it has selected: the key 53 in
// "ReleaseDisabled" leaves no trace. In "PressDisabled" the other side has the form for modifiers
// only, so its key 9 is dropped and 0x08, 0x00 remains.
INSTANTIATE_TEST_SUITE_P(
    Table, OutputAtChangeEncoding,
    testing::Values(ChangeEncodeCase{"HoldLeftButton",
                                     {{true, Select(Form::WithoutModifiers, 0, 232)},
                                      {true, Select(Form::WithoutModifiers, 0, 233)}},
                                     {0x03, 0x00, 0xE8, 0x00, 0xE9}},
                    ChangeEncodeCase{"ReleaseDisabled",
                                     {{true, Select(Form::WithModifiers, 2, 4)}, {false, Hankaku}},
                                     {0x01, 0x02, 0x04, 0x00, 0x00}},
                    ChangeEncodeCase{"PressDisabled",
                                     {{false, Hankaku}, {true, Select(Form::OnlyModifiers, 8, 9)}},
                                     {0x02, 0x00, 0x00, 0x08, 0x00}},
                    ChangeEncodeCase{"Default", DefaultOutputAtChangeSetting(), {0x03, 0x00, 0x35, 0x00, 0x35}}),
    [](const auto& testInfo) { return testInfo.param.Name; });

// The key of a disabled side does not survive the round trip. Key 9 is stored as 0, and the
// decoder turns that 0 into 53 in both the result and the record, while the side stays off.
TEST(OutputAtChange, DisabledSideComesBackDisabledWithFallbackKey) {
  PedalSetting setting;
  EncodeOutputAtChangeSetting(
      setting, {{true, Select(Form::WithoutModifiers, 0, 4)}, {false, Select(Form::WithoutModifiers, 0, 9)}});
  const OutputAtChangeSetting decoded = DecodeOutputAtChangeSetting(setting);
  EXPECT_FALSE(decoded.Releasing.Enabled);
  EXPECT_EQ(decoded.Releasing.Selection, Hankaku);
  EXPECT_EQ(setting.CommonData[4], 0x35);
}

}  // namespace
}  // namespace tredlix
