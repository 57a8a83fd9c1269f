/*
 * Checks the translation between a pedal record and the simpler StandardSetting, in both
 * directions, with one table for each. Decoding may change the record it is given, so each decode
 * case states both the value shown and the bytes left behind. Encoding starts from a record in
 * another mode and has to replace the mode and only the bytes the new mode needs. The helpers
 * build expected values and records with a known filler, so that a stray write is noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "RecordBuilder.h"
#include "model/StandardEncoding.h"

namespace tredlix {
namespace {

using test::MakeRecord;
using Form = KeySelectionForm;

// No case stores or expects this value among its leading bytes, so a byte that was written cannot
// be mistaken for one left alone.
constexpr std::uint8_t Filler = 0x77;

PedalSetting Record(std::uint8_t mode, const std::vector<std::uint8_t>& leading) {
  PedalSetting setting = MakeRecord(mode, {}, Filler);
  // The copy checks no length, so the leading bytes must fit into CommonData.
  std::copy(leading.begin(), leading.end(), setting.CommonData.begin());
  return setting;
}

StandardSetting Keyboard(Form form, std::uint8_t modifiers, std::optional<std::uint8_t> key, bool within) {
  StandardSetting value;
  // The form follows from the two stored bytes: 0x05 with key 5 is a key with modifiers, 0x0F with
  // key 0 is modifiers only and has no key, and 0x00 with 0x28 is key 40 without modifiers.
  value.Key = {form, modifiers, key};
  // In the decode table keys 4, 5 and 40 are within the standard and 71 and 231 are not. Modifiers
  // up to 0x0F are accepted, while one bit from the upper half, such as 0x10, is enough to clear
  // the flag.
  value.WithinStandard = within;
  return value;
}

StandardSetting Mouse(std::uint8_t button, bool doubleClick, bool within) {
  StandardSetting value;
  value.Output = StandardOutput::Mouse;
  // Decoding shows 1, 2 or 4 when just that button is stored. Combinations such as 0x03, an
  // unknown bit such as 0x08, and 0x00 are shown as button 0, but the record keeps its byte.
  value.Button = button;
  // A decoded double click has button 0, whatever button byte was stored. It is within the
  // standard only when the bytes are exactly 0x01, 0x0F, 0x00, 0x0F; a last byte of 0x10 already
  // clears the flag.
  value.DoubleClick = doubleClick;
  value.WithinStandard = within;
  return value;
}

struct DecodeCase {
  const char* Name;
  std::uint8_t Mode;
  std::vector<std::uint8_t> Stored;
  StandardSetting Expected;
  std::vector<std::uint8_t> After;  // the leading bytes after the decode; the rest stays filler
};

class StandardDecoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(StandardDecoding, ShowsTheRecordAndRepairsOnlyTheKeyOutputsKey) {
  const auto& c = GetParam();
  PedalSetting setting = Record(c.Mode, c.Stored);
  // The decode has to come before the record is compared, since it repairs the record in place.
  EXPECT_EQ(DecodeStandardSetting(setting), c.Expected);
  EXPECT_EQ(setting, Record(c.Mode, c.After));
}

// In mode 0 a missing key with no modifiers, or a key byte of 0xE8 or more, is replaced by key 4
// in the value and in the record. The stored modifiers survive: {0x10, 0xF0} becomes {0x10, 0x04}.
// 0xE7 is the highest key that is kept. Other modes are never repaired, so mode 5 keeps its 0xF0,
// and modes with no standard form give an empty keyboard value outside the standard.
INSTANTIATE_TEST_SUITE_P(
    Table, StandardDecoding,
    testing::Values(
        DecodeCase{"Enter", 0, {0x00, 0x28}, Keyboard(Form::WithoutModifiers, 0, 40, true), {0x00, 0x28}},
        DecodeCase{"CtrlAltB", 0, {0x05, 0x05}, Keyboard(Form::WithModifiers, 0x05, 5, true), {0x05, 0x05}},
        DecodeCase{"LeftModifiersOnly", 0, {0x0F, 0x00}, Keyboard(Form::OnlyModifiers, 0x0F, {}, true), {0x0F, 0x00}},
        DecodeCase{"RightShiftOnly", 0, {0x20, 0x00}, Keyboard(Form::OnlyModifiers, 0x20, {}, false), {0x20, 0x00}},
        DecodeCase{
            "RightCtrlWithLeftShift", 0, {0x12, 0x04}, Keyboard(Form::WithModifiers, 0x12, 4, false), {0x12, 0x04}},
        DecodeCase{
            "RightWindowsKeyOnly", 0, {0x80, 0x00}, Keyboard(Form::OnlyModifiers, 0x80, {}, false), {0x80, 0x00}},
        DecodeCase{"AdvancedKey", 0, {0x00, 0x47}, Keyboard(Form::WithoutModifiers, 0, 71, false), {0x00, 0x47}},
        DecodeCase{
            "HighestUsageIsAdvanced", 0, {0x00, 0xE7}, Keyboard(Form::WithoutModifiers, 0, 231, false), {0x00, 0xE7}},
        DecodeCase{"NothingBecomesA", 0, {0x00, 0x00}, Keyboard(Form::WithoutModifiers, 0, 4, true), {0x00, 0x04}},
        DecodeCase{"ClickCodeBecomesA", 0, {0x00, 0xE8}, Keyboard(Form::WithoutModifiers, 0, 4, true), {0x00, 0x04}},
        DecodeCase{"BeyondTheTableBecomesAKeepingModifiers",
                   0,
                   {0x10, 0xF0},
                   Keyboard(Form::WithModifiers, 0x10, 4, false),
                   {0x10, 0x04}},
        DecodeCase{"LeftClick", 1, {0x01}, Mouse(1, false, true), {0x01}},
        DecodeCase{"RightClick", 1, {0x02}, Mouse(2, false, true), {0x02}},
        DecodeCase{"MiddleClick", 1, {0x04}, Mouse(4, false, true), {0x04}},
        DecodeCase{"NoButtonStaysInTheRecord", 1, {0x00}, Mouse(0, false, false), {0x00}},
        DecodeCase{"LeftAndRightTogether", 1, {0x03}, Mouse(0, false, false), {0x03}},
        DecodeCase{"AllThreeTogether", 1, {0x07}, Mouse(0, false, false), {0x07}},
        DecodeCase{"NotAButton", 1, {0x08}, Mouse(0, false, false), {0x08}},
        DecodeCase{"TheDoubleClick", 2, {0x01, 0x0F, 0x00, 0x0F}, Mouse(0, true, true), {0x01, 0x0F, 0x00, 0x0F}},
        DecodeCase{"LongerFirstClick", 2, {0x01, 0x14, 0x00, 0x0F}, Mouse(0, true, false), {0x01, 0x14, 0x00, 0x0F}},
        DecodeCase{
            "SecondClickUntilRelease", 2, {0x01, 0x0F, 0x01, 0x0F}, Mouse(0, true, false), {0x01, 0x0F, 0x01, 0x0F}},
        DecodeCase{"LongerInterval", 2, {0x01, 0x0F, 0x00, 0x10}, Mouse(0, true, false), {0x01, 0x0F, 0x00, 0x10}},
        DecodeCase{
            "RightButtonDoubleClick", 2, {0x02, 0x0F, 0x00, 0x0F}, Mouse(0, true, false), {0x02, 0x0F, 0x00, 0x0F}},
        DecodeCase{
            "ZeroLengthsStayInTheRecord", 2, {0x00, 0x00, 0x00, 0x00}, Mouse(0, true, false), {0x00, 0x00, 0x00, 0x00}},
        DecodeCase{"ModifierClick", 3, {0x00, 0x00}, Keyboard(Form::WithoutModifiers, 0, {}, false), {0x00, 0x00}},
        DecodeCase{"ContinuousKeyOutputIsNotRepaired",
                   5,
                   {0x00, 0xF0},
                   Keyboard(Form::WithoutModifiers, 0, {}, false),
                   {0x00, 0xF0}},
        DecodeCase{"MultipleOutput",
                   9,
                   {0x00, 0x00, 0x00, 0x00},
                   Keyboard(Form::WithoutModifiers, 0, {}, false),
                   {0x00, 0x00, 0x00, 0x00}},
        DecodeCase{"OutputAtChange",
                   10,
                   {0x01, 0x00, 0x28},
                   Keyboard(Form::WithoutModifiers, 0, {}, false),
                   {0x01, 0x00, 0x28}},
        DecodeCase{"ModeAboveTen", 11, {0x00, 0x28}, Keyboard(Form::WithoutModifiers, 0, {}, false), {0x00, 0x28}}),
    [](const auto& testInfo) { return testInfo.param.Name; });

struct EncodeCase {
  const char* Name;
  // WithinStandard is false in every case and the value is still written, so encoding must not
  // depend on that flag.
  StandardSetting Value;
  std::uint8_t Mode;
  std::vector<std::uint8_t> Leading;  // the bytes written from CommonData 0; the rest keeps its filler
};

class StandardEncoding : public testing::TestWithParam<EncodeCase> {};

TEST_P(StandardEncoding, WritesTheModeAndTheBytesItDefines) {
  const auto& c = GetParam();
  // Starting in a mode that no case expects proves that the mode is written. The filler proves
  // that, for instance, a click writes byte 0 and leaves byte 1 alone.
  PedalSetting setting = MakeRecord(ModePointerMove, {}, Filler);
  EncodeStandardSetting(setting, c.Value);
  EXPECT_EQ(setting, Record(c.Mode, c.Leading));
}

// Fields that the chosen form does not use are ignored rather than stored: modifiers 0x05 become
// 0x00 for a key without modifiers, key 4 becomes 0x00 for modifiers only, and a double click
// given button 2 still stores 0x01.
INSTANTIATE_TEST_SUITE_P(
    Table, StandardEncoding,
    testing::Values(
        EncodeCase{"KeyWithoutModifiersDropsTheTickedOnes",
                   Keyboard(Form::WithoutModifiers, 0x05, 40, false),
                   0,
                   {0x00, 0x28}},
        EncodeCase{"KeyWithModifiers", Keyboard(Form::WithModifiers, 0x05, 5, false), 0, {0x05, 0x05}},
        EncodeCase{"ModifiersOnlyDropTheKey", Keyboard(Form::OnlyModifiers, 0x0A, 4, false), 0, {0x0A, 0x00}},
        EncodeCase{"LeftClick", Mouse(1, false, false), 1, {0x01}},
        EncodeCase{"RightClick", Mouse(2, false, false), 1, {0x02}},
        EncodeCase{"MiddleClick", Mouse(4, false, false), 1, {0x04}},
        EncodeCase{"DoubleClickIsAlwaysTheLeftButtons", Mouse(2, true, false), 2, {0x01, 0x0F, 0x00, 0x0F}}),
    [](const auto& testInfo) { return testInfo.param.Name; });

}  // namespace
}  // namespace tredlix
