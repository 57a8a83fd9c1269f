// The built program speaks English in an English locale: descriptions, pedal names and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TredlixctlFixture.h"
#include "model/PedalDescription.h"

namespace tredlix::cli {
namespace {

using testing::English;
using testing::ProgramResult;
using testing::TredlixctlTest;

PedalSetting Record(std::uint8_t mode, std::vector<std::uint8_t> common) {
  PedalSetting setting;
  setting.OutputMode = mode;
  std::copy(common.begin(), common.end(), setting.CommonData.begin());
  return setting;
}

// One record of each output mode.
std::vector<PedalSetting> OneOfEachMode() {
  PedalSetting multiple = Record(ModeMultipleOutput, {0x0A, 0x14, 0x00, 0x82, 0x00, 0x03, 0x02, 0x04, 0x05});
  multiple.AdditionalData[1] = 234;
  return {Record(ModeKeyOutput, {0x01, 0x04}),
          Record(ModeClick, {3}),
          Record(ModeDoubleClick, {0x02, 0x1E, 0x01, 0x32}),
          Record(ModeModifierClick, {0x02, 0x04}),
          Record(ModeModifierDoubleClick, {0x10, 0x01, 0x99, 0x0F, 0x00, 0x14}),
          Record(ModeContinuousKeyOutput, {0x00, 0x28}),
          Record(ModePointerMove, {0x01, 0xFF}),
          Record(ModeWheelRotation, {0xFF}),
          Record(ModeContinuousClick, {0x04}),
          multiple,
          Record(ModeOutputAtChange, {0x03, 0x00, 0x04, 0x00, 233})};
}

// The description as the terminal shows it: one line each, the given indent before each.
std::string Lines(const PedalSetting& setting, const std::string& indent) {
  std::string text = indent;
  for (const char c : PedalContents(setting, Language::English)) {
    if (c == '\r') continue;
    text += c;
    if (c == '\n') text += indent;
  }
  return text + "\n";
}

TEST_F(TredlixctlTest, ShowAndDescribeEachOutputModeInEnglish) {
  for (const PedalSetting& setting : OneOfEachMode()) {
    SimulatedDeviceState device;
    device.Settings[1] = setting;
    SetDevices(std::vector<SimulatedDeviceState>{device});
    const ProgramResult show = Run({"show"}, English);
    ASSERT_EQ(show.ExitCode, 0) << show.Err;
    EXPECT_NE(show.Out.find("2 Left pedal\n" + Lines(setting, "  ")), std::string::npos) << show.Out;

    const std::string file = (folder_ / "pedal.zvk").string();
    ASSERT_EQ(Run({"save", "2", file}, English).ExitCode, 0);
    EXPECT_EQ(Run({"describe", file}, English).Out, Lines(setting, ""));
  }
}

TEST_F(TredlixctlTest, DescriptionLinesFollowTheLanguageTheJsonKeysStay) {
  const std::string file = (folder_ / "pedal.zvk").string();
  ASSERT_EQ(Run({"save", "1", file}).ExitCode, 0);
  const ProgramResult english = Run({"describe", "--json", file}, English);
  EXPECT_NE(english.Out.find(R"("description":)"), std::string::npos) << english.Out;
  EXPECT_NE(english.Out.find("[Output mode] "), std::string::npos) << english.Out;
  const ProgramResult japanese = Run({"describe", "--json", file});
  EXPECT_NE(japanese.Out.find("[設定されている機能] "), std::string::npos) << japanese.Out;
}

TEST_F(TredlixctlTest, RefusedFirstGenerationInEnglish) {
  SetDevices(R"([{"version": "1.0.0", "pedals": 3}])");
  const ProgramResult show = Run({"show"}, English);
  EXPECT_NE(show.Err.find("This foot switch, a TX1, is not supported."), std::string::npos) << show.Err;
}

}  // namespace
}  // namespace tredlix::cli
