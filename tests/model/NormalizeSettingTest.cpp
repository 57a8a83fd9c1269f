/*
 * Checks how a stored pedal setting is rewritten into the form that confirming it unchanged would
 * give. A table pairs stored records with their expected form, and one parameterised test sends
 * each pair through NormalizeAsConfirmed twice, the second time on the result of the first. A
 * separate test covers output modes that the function refuses, where it returns false and the
 * record must stay as it was.
 */
#include <gtest/gtest.h>

#include "RecordBuilder.h"
#include "model/NormalizeSetting.h"

namespace tredlix {
namespace {

using test::MakeRecord;

// Overwrites AdditionalData in a copy of the record, so that leftovers there can be told from
// cleared bytes.
PedalSetting Filled(PedalSetting setting, std::uint8_t filler) {
  setting.AdditionalData.fill(filler);
  return setting;
}

struct NormalizeCase {
  const char* Name;
  PedalSetting Stored;
  PedalSetting Expected;
};

class Normalize : public testing::TestWithParam<NormalizeCase> {};

TEST_P(Normalize, MatchesAnUnchangedConfirmation) {
  const auto& c = GetParam();
  // The parameter is const and NormalizeAsConfirmed edits its argument, so the test works on a
  // copy.
  PedalSetting setting = c.Stored;
  EXPECT_TRUE(NormalizeAsConfirmed(setting));
  EXPECT_EQ(setting, c.Expected);

  // Confirming a confirmed record changes nothing more.
  PedalSetting again = setting;
  EXPECT_TRUE(NormalizeAsConfirmed(again));
  EXPECT_EQ(again, setting);
}

// Unusable values fall back to fixed ones while usable neighbours stay: in DoubleClickStaysDouble
// button 8 becomes 1, first length 0 becomes 1, second-click code 7 becomes 0, and 0x20 is kept.
// In ContinuousKeyRecomputesDeviceValues the speed index 0x1770 (6000) becomes 10 and the
// acceleration index 0 becomes 500, from which the period 1000 / 500 = 2 follows. In
// MultipleClearsUnusedOutputs the key 0x07 after a zero key goes too, as do the 0x33 bytes of the
// unused outputs.
INSTANTIATE_TEST_SUITE_P(
    Table, Normalize,
    testing::Values(
        NormalizeCase{"EmptyKeyOutput", MakeRecord(ModeKeyOutput, {0x00, 0x00}, 0x33),
                      MakeRecord(ModeKeyOutput, {0x00, 0x04}, 0x33)},
        NormalizeCase{"SimultaneousClickKept", MakeRecord(ModeClick, {0x03}, 0x33),
                      MakeRecord(ModeClick, {0x03}, 0x33)},
        NormalizeCase{"DoubleClickStaysDouble", MakeRecord(ModeDoubleClick, {0x08, 0x00, 0x07, 0x20}, 0x33),
                      MakeRecord(ModeDoubleClick, {0x01, 0x01, 0x00, 0x20}, 0x33)},
        NormalizeCase{"ModifierDoubleClickStaysDouble",
                      MakeRecord(ModeModifierDoubleClick, {0x00, 0x00, 0x44, 0x0F, 0x05, 0x0F}, 0x33),
                      MakeRecord(ModeModifierDoubleClick, {0x01, 0x01, 0x44, 0x0F, 0x00, 0x0F}, 0x33)},
        // Only K, S, A and R are read back; V and P are recomputed from them.
        NormalizeCase{"ContinuousKeyRecomputesDeviceValues",
                      MakeRecord(ModeContinuousKeyOutput,
                                 {0x00, 0x4F, 0xEE, 0xEE, 0xEE, 0xEE, 0x01, 0x00, 0x00, 0x17, 0x70, 0x00, 0x00}),
                      MakeRecord(ModeContinuousKeyOutput,
                                 {0x00, 0x4F, 0x00, 0x0A, 0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x01, 0xF4})},
        NormalizeCase{
            "NotAcceleratedStoresOneAsIndex",
            MakeRecord(ModePointerMove, {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x64, 0x00, 0x64}),
            MakeRecord(ModePointerMove,
                       {0x01, 0x00, 0x00, 0x64, 0x03, 0xE8, 0x00, 0x00, 0x02, 0x00, 0x64, 0x00, 0x01})},
        NormalizeCase{"WheelDirectionRewrittenAsForward",
                      MakeRecord(ModeWheelRotation,
                                 {0x05, 0x00, 0x0A, 0x00, 0x14, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x01, 0xF4, 0x99}),
                      MakeRecord(ModeWheelRotation,
                                 {0x01, 0x00, 0x0A, 0x00, 0x14, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x01, 0xF4, 0x99})},
        NormalizeCase{"ContinuousClick",
                      MakeRecord(ModeContinuousClick,
                                 {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x99}),
                      MakeRecord(ModeContinuousClick,
                                 {0x01, 0x00, 0x0A, 0x03, 0xE8, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x99})},
        NormalizeCase{
            "MultipleClearsUnusedOutputs",
            Filled(MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x07}), 0x33),
            MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04}, 0x00)},
        NormalizeCase{"OutputAtChange", MakeRecord(ModeOutputAtChange, {0x00, 0x00, 0x00, 0x00, 0x00}, 0x33),
                      MakeRecord(ModeOutputAtChange, {0x03, 0x00, 0x35, 0x00, 0x35}, 0x33)}),
    [](const auto& testInfo) { return testInfo.param.Name; });

TEST(Normalize, RefusesModesAboveTenAndLeavesTheRecord) {
  // 11 is the first mode above ten, and 255 is the largest a byte can hold.
  for (const std::uint8_t mode : std::initializer_list<std::uint8_t>{11, 200, 255}) {
    PedalSetting setting = MakeRecord(mode, {0x00, 0x00}, 0x33);
    const PedalSetting before = setting;
    EXPECT_FALSE(NormalizeAsConfirmed(setting));
    EXPECT_EQ(setting, before);
  }
}

}  // namespace
}  // namespace tredlix
