#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "RecordBuilder.h"
#include "model/KeyUsageTable.h"
#include "model/PedalDescription.h"
#include "text/LanguageChoice.h"
#include "text/SimulatorStateProblem.h"

namespace tredlix {
namespace {

using Environment = std::map<std::string, std::string>;

struct ChoiceCase {
  const char* Name;
  Environment Variables;
  Language Expected;
  // What the system says where no locale is set: the display language on Windows.
  Language WithoutLocale = Language::Japanese;
};

class Choice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, FollowsTheMessagesLocaleUnlessOverridden) {
  const Environment& variables = GetParam().Variables;
  const Language chosen = ChooseLanguage(
      [&variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
      },
      GetParam().WithoutLocale);
  EXPECT_EQ(chosen, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Choice,
    testing::Values(
        ChoiceCase{"Unset", {}, Language::Japanese},
        ChoiceCase{"Empty", {{"LANG", ""}, {"LC_ALL", ""}}, Language::Japanese},
        ChoiceCase{"C", {{"LANG", "C"}}, Language::Japanese},
        ChoiceCase{"CUtf8", {{"LANG", "C.UTF-8"}}, Language::Japanese},
        ChoiceCase{"Posix", {{"LC_ALL", "POSIX"}}, Language::Japanese},
        ChoiceCase{"Japanese", {{"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
        ChoiceCase{"JapaneseShort", {{"LANG", "ja"}}, Language::Japanese},
        ChoiceCase{"AmericanEnglish", {{"LANG", "en_US.UTF-8"}}, Language::English},
        ChoiceCase{"German", {{"LANG", "de_DE.UTF-8"}}, Language::English},
        // Not a Japanese locale, though it starts with the letters.
        ChoiceCase{"Javanese", {{"LANG", "jv_ID.UTF-8"}}, Language::English},
        ChoiceCase{"LcAllBeforeLang", {{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        ChoiceCase{
            "LcMessagesBeforeLang", {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
        ChoiceCase{"LcAllCBeforeLang", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
        ChoiceCase{"LanguageListUnderALocale", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja:en"}}, Language::Japanese},
        ChoiceCase{
            "LanguageListFirstEntryDecides", {{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "de:ja"}}, Language::English},
        // The C library ignores LANGUAGE where no locale is set.
        ChoiceCase{"LanguageListWithoutALocale", {{"LANGUAGE", "en"}}, Language::Japanese},
        ChoiceCase{"OverrideEnglish", {{"TREDLIX_LANGUAGE", "en"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        ChoiceCase{"OverrideEnglishUnderC", {{"TREDLIX_LANGUAGE", "en"}, {"LANG", "C"}}, Language::English},
        ChoiceCase{"OverrideJapanese", {{"TREDLIX_LANGUAGE", "ja"}, {"LC_ALL", "en_US.UTF-8"}}, Language::Japanese},
        ChoiceCase{"EnglishDisplayWithoutLocale", {}, Language::English, Language::English},
        ChoiceCase{"JapaneseDisplayWithoutLocale", {}, Language::Japanese, Language::Japanese},
        ChoiceCase{"EnglishDisplayUnderC", {{"LANG", "C.UTF-8"}}, Language::English, Language::English},
        ChoiceCase{
            "JapaneseLocaleOverEnglishDisplay", {{"LANG", "ja_JP.UTF-8"}}, Language::Japanese, Language::English},
        ChoiceCase{"GermanLocaleOverJapaneseDisplay", {{"LANG", "de_DE.UTF-8"}}, Language::English, Language::Japanese},
        ChoiceCase{"OverrideOverEnglishDisplay", {{"TREDLIX_LANGUAGE", "ja"}}, Language::Japanese, Language::English},
        ChoiceCase{"UnknownOverrideIgnored", {{"TREDLIX_LANGUAGE", "fr"}, {"LANG", "en_US.UTF-8"}}, Language::English}),
    [](const testing::TestParamInfo<ChoiceCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST(FillIn, PutsTheValuesWhereEachLanguageWantsThem) {
  EXPECT_EQ(FillIn("%2 of %1", {"a", "b"}), "b of a");
  EXPECT_EQ(FillIn("100% %1", {"x"}), "100% x");
  EXPECT_EQ(FillIn("%3 stays", {"x"}), "%3 stays");
  EXPECT_EQ(FillIn("%1%1", {"ab"}), "abab");
}

bool Ascii(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) > 0x7F) {
      return false;
    }
  }
  return true;
}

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

INSTANTIATE_TEST_SUITE_P(
    Table, EnglishKeys,
    testing::Values(EnglishKeyCase{0, "None", "Outputs nothing"}, EnglishKeyCase{4, "a", "Shift + this key: capital A"},
                    EnglishKeyCase{31, "2", "Shift + this key: @"}, EnglishKeyCase{40, "Enter (Return)", ""},
                    EnglishKeyCase{46, "=", "Shift + this key: +"}, EnglishKeyCase{53, "`", "Shift + this key: ~"},
                    EnglishKeyCase{79, "Right Arrow", ""},
                    EnglishKeyCase{90, "Keypad Down Arrow", "Key on the numeric keypad; 2 with Num Lock on"},
                    EnglishKeyCase{139, "Muhenkan", ""}, EnglishKeyCase{227, "Left Windows", ""},
                    EnglishKeyCase{233, "Release left button (not normally used)", "Ends a left click"}));

TEST(EnglishNames, PedalsAndModifiers) {
  EXPECT_EQ(GetPedalName(0, 1, Language::English), "Pedal");
  EXPECT_EQ(GetPedalName(2, 4, Language::English), "Far right pedal");
  EXPECT_EQ(GetPedalName(3, 5, Language::English), "Far left pedal");
  EXPECT_EQ(GetModifierName(0x91, Language::English), "Left Ctrl+Right Ctrl+Right Windows");
}

struct EnglishContentsCase {
  const char* Name;
  PedalSetting Setting;
  std::string Expected;
};

class EnglishContents : public testing::TestWithParam<EnglishContentsCase> {};

TEST_P(EnglishContents, DescribeEachOutputMode) {
  EXPECT_EQ(PedalContents(GetParam().Setting, Language::English), GetParam().Expected);
}

using test::MakeRecord;

PedalSetting MultipleOutput() {
  PedalSetting setting = MakeRecord(ModeMultipleOutput, {0x0A, 0x14, 0x00, 0x82, 0x00, 0x03, 0x02, 0x04, 0x05});
  setting.AdditionalData[0] = 0;
  setting.AdditionalData[1] = 234;
  return setting;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EnglishContents,
    testing::Values(
        EnglishContentsCase{"KeyOutput", MakeRecord(ModeKeyOutput, {0x01, 0x04}),
                            "[Output mode] Key output\r\n[Key] a\r\n[Key explanation] Shift + this key: capital A\r\n"
                            "[Modifier] Left Ctrl"},
        EnglishContentsCase{"Click", MakeRecord(ModeClick, {3}),
                            "[Output mode] Click\r\n[Button] Left and right together"},
        EnglishContentsCase{"DoubleClick", MakeRecord(ModeDoubleClick, {0x02, 0x1E, 0x01, 0x32}),
                            "[Output mode] Double click\r\n[Button] Right\r\n[First click length] 30 ms\r\n"
                            "[Second click length] Until the pedal is released\r\n[Time between clicks] 50 ms"},
        EnglishContentsCase{"ModifierClick", MakeRecord(ModeModifierClick, {0x02, 0x04}),
                            "[Output mode] Modifier + click\r\n[Modifier] Left Shift\r\n[Click] Middle button click"},
        EnglishContentsCase{"ModifierDoubleClick",
                            MakeRecord(ModeModifierDoubleClick, {0x10, 0x01, 0x99, 0x0F, 0x00, 0x14}),
                            "[Output mode] Modifier + double click\r\n[Modifier] Right Ctrl\r\n"
                            "[Click] Left button double click\r\n[First click length] 15 ms\r\n"
                            "[Second click length] Same as the first click\r\n[Time between clicks] 20 ms"},
        EnglishContentsCase{"ContinuousKeyOutput", MakeRecord(ModeContinuousKeyOutput, {0x00, 0x28}),
                            "[Output mode] Continuous key output\r\n[Key] Enter (Return)\r\n[Modifier] None\r\n"
                            "[Speed] 0 per second\r\n"
                            "[Acceleration] Off\r\n[Acceleration index] 0\r\n[Repeat] Until the pedal is released"},
        EnglishContentsCase{"PointerMove", MakeRecord(ModePointerMove, {0x01, 0xFF}),
                            "[Output mode] Pointer movement\r\n[Direction] Up right\r\n[Speed] 0 dots per second\r\n"
                            "[Acceleration] Off\r\n[Acceleration index] 0\r\n[Repeat] Until the pedal is released"},
        EnglishContentsCase{"WheelRotation", MakeRecord(ModeWheelRotation, {0xFF}),
                            "[Output mode] Wheel rotation\r\n[Direction] Backward\r\n[Speed] 0 per second\r\n"
                            "[Acceleration] Off\r\n[Acceleration index] 0\r\n[Repeat] Until the pedal is released"},
        EnglishContentsCase{"ContinuousClick", MakeRecord(ModeContinuousClick, {0x04}),
                            "[Output mode] Continuous click\r\n[Button] Middle\r\n[Speed] 0 per second\r\n"
                            "[Acceleration] Off\r\n[Acceleration index] 0\r\n[Repeat] Until the pedal is released"},
        EnglishContentsCase{
            "MultipleOutput", MultipleOutput(),
            "[Output mode] Multiple (simultaneous) output\r\n[On time] 10 ms\r\n[Time between] 20 ms\r\n"
            "[Number of outputs] 2\r\n[Repeat count] 3\r\n[Repeat unit] Set\r\n"
            "[Output 1] [Left Shift] + [a] + [b]\r\n[Output 2] [Press right button]"},
        EnglishContentsCase{"OutputAtChange", MakeRecord(ModeOutputAtChange, {0x03, 0x00, 0x04, 0x00, 233}),
                            "[Output mode] Output on change\r\n[Output when pressed] As follows\r\n[Key] a\r\n"
                            "[Key explanation] Shift + this key: capital A\r\n[Output when released] As follows\r\n"
                            "[Click] Release left button\r\n[Click explanation] Ends a left click"}),
    [](const testing::TestParamInfo<EnglishContentsCase>& testInfo) { return std::string(testInfo.param.Name); });

struct StateProblemCase {
  const char* Name;
  SimulatorStateProblem Problem;
  const char* Japanese;
  const char* English;
};

// A field's problem names the field (the top level by name), a file's problem only the file.
TEST(SimulatorStateProblemText, EachLanguageNamesTheFileAndTheField) {
  const StateProblemCase cases[] = {
      {"field of a file",
       {SimulatorStateFault::WholeNumberExpected, "devices[0].pedals", {"0", "255"}, "d.json"},
       "シミュレーターの状態ファイル 'd.json': devices[0].pedals: 0 から 255 までの整数が必要です",
       "Simulator state file 'd.json': devices[0].pedals: expected a whole number from 0 to 255"},
      {"top level of a text",
       {SimulatorStateFault::FieldGivenTwice, std::nullopt, {"devices"}, ""},
       "最上位: 項目 \"devices\" が重複しています",
       "top level: field \"devices\" is given twice"},
      {"below a top-level list",
       {SimulatorStateFault::NotAnObject, "[0].settings", {}, ""},
       "最上位[0].settings: オブジェクトが必要です",
       "top level[0].settings: expected an object"},
      {"field of an empty name",
       {SimulatorStateFault::FieldGivenTwice, "", {"x"}, ""},
       ": 項目 \"x\" が重複しています",
       ": field \"x\" is given twice"},
      {"whole text",
       {SimulatorStateFault::NotJson, std::nullopt, {}, ""},
       "JSON として正しくありません",
       "not valid JSON"},
      {"too large",
       {SimulatorStateFault::FileTooLarge, std::nullopt, {"1 MiB"}, "d.json"},
       "シミュレーターの状態ファイル 'd.json': 読み込めません: ファイルが大きすぎます（1 MiB を超えています）",
       "Simulator state file 'd.json': cannot be read: File too large (more than 1 MiB)"},
      {"no regular file",
       {SimulatorStateFault::NotRegularFile, std::nullopt, {}, "d.json"},
       "シミュレーターの状態ファイル 'd.json': 読み込めません: 通常のファイルではありません",
       "Simulator state file 'd.json': cannot be read: Not a regular file"},
      {"system's reason",
       {SimulatorStateFault::CannotWrite, std::nullopt, {"No space left on device"}, "d.json"},
       "シミュレーターの状態ファイル 'd.json': 書き込めません: No space left on device",
       "Simulator state file 'd.json': cannot be written: No space left on device"},
  };
  for (const StateProblemCase& c : cases) {
    EXPECT_EQ(SimulatorStateProblemText(c.Problem, Language::Japanese), c.Japanese) << c.Name;
    EXPECT_EQ(SimulatorStateProblemText(c.Problem, Language::English), c.English) << c.Name;
  }
}

}  // namespace
}  // namespace tredlix
