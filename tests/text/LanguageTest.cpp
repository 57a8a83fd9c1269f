/*
 * Fixes how the display language is chosen and how texts come out in Japanese and English. The
 * choice is tested from a table of environments, each given as a map, so the variables of the
 * machine running the tests play no part. The other tests cover the filling of placeholders,
 * singular and plural, and the full wording of simulator state problems, which brings file, field
 * and reason together in one line.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "text/CountedText.h"
#include "text/LanguageChoice.h"
#include "text/SimulatorStateProblem.h"

namespace tredlix {
namespace {

using Environment = std::map<std::string, std::string>;

struct ChoiceCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores, and must
  // be unique in the table.
  const char* Name;
  Environment Variables;
  Language Expected;
  // What the system says where no locale is set: the display language on Windows.
  Language WithoutLocale = Language::Japanese;
};

// Holds no state; it ties the TEST_P below to its table.
class Choice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, FollowsTheMessagesLocaleUnlessOverridden) {
  const Environment& variables = GetParam().Variables;
  // The lookup keeps an unset variable (std::nullopt) apart from one set to an empty string, which
  // is what the rows "Unset" and "Empty" differ in.
  const Language chosen = ChooseLanguage(
      [&variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
      },
      GetParam().WithoutLocale);
  EXPECT_EQ(chosen, GetParam().Expected);
}

// The rows together fix an order: a known TREDLIX_LANGUAGE wins, then LC_ALL, LC_MESSAGES and LANG
// decide, and WithoutLocale is the last resort. C and POSIX count as no locale but still hide the
// variables after them: in "LcAllCBeforeLang", LC_ALL=C keeps LANG=en_US.UTF-8 from being used, so
// the result is WithoutLocale, Japanese. LANGUAGE overrides a real locale, by its first entry. A
// locale other than Japanese gives English, as German does.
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
  // Values go by number, not by position in the text: %2 comes first here and takes "b".
  EXPECT_EQ(FillIn("%2 of %1", {"a", "b"}), "b of a");
  // A percent sign with no number after it is plain text.
  EXPECT_EQ(FillIn("100% %1", {"x"}), "100% x");
  // A placeholder without a value stays readable instead of vanishing or failing.
  EXPECT_EQ(FillIn("%3 stays", {"x"}), "%3 stays");
  // One value may be used more than once.
  EXPECT_EQ(FillIn("%1%1", {"ab"}), "abab");
}

TEST(Counted, EnglishSaysOneThingOtherwiseThanNoneOrSeveral) {
  // The forms are Japanese, English for exactly one, and English for other counts. Zero takes the
  // plural in English, and Japanese has the same form for 1 and 3.
  constexpr CountedText pedals{"ペダル数 %1", "%1 pedal", "%1 pedals"};
  const std::pair<std::size_t, const char*> english[] = {{0, "0 pedals"}, {1, "1 pedal"}, {3, "3 pedals"}};
  for (const auto& [count, expected] : english) EXPECT_EQ(Counted(pedals, count, Language::English), expected);
  EXPECT_EQ(Counted(pedals, 1, Language::Japanese), "ペダル数 1");
  EXPECT_EQ(Counted(pedals, 3, Language::Japanese), "ペダル数 3");
}

// One problem with its expected text in both languages, so a row cannot cover one language and
// forget the other.
struct StateProblemCase {
  const char* Name;
  SimulatorStateProblem Problem;
  const char* Japanese;
  const char* English;
};

// A field's problem names the field (the top level by name), a file's problem only the file.
TEST(SimulatorStateProblemText, EachLanguageNamesTheFileAndTheField) {
  // The path has three cases. std::nullopt is the top level, which field faults call by name; an
  // empty string is a field whose name is empty, so the text starts with the bare colon; and a
  // path starting with "[" follows the top level's name directly, as in "top level[0].settings".
  // Faults of the whole text or file, such as NotJson, name no field. An empty file name drops the
  // part about the file.
  const StateProblemCase cases[] = {
      {"field of a file",
       {SimulatorStateFault::WholeNumberExpected, "devices[0].pedals", {"0", "255"}, "d.json"},
       "シミュレーターの状態ファイル「d.json」: devices[0].pedals: 0 から 255 までの整数が必要です",
       "Simulator state file 'd.json': devices[0].pedals: expected a whole number from 0 to 255"},
      {"top level of a text",
       {SimulatorStateFault::FieldGivenTwice, std::nullopt, {"devices"}, ""},
       "最上位: 項目「devices」が重複しています",
       "top level: field \"devices\" is given twice"},
      {"below a top-level list",
       {SimulatorStateFault::NotAnObject, "[0].settings", {}, ""},
       "最上位[0].settings: オブジェクトが必要です",
       "top level[0].settings: expected an object"},
      {"field of an empty name",
       {SimulatorStateFault::FieldGivenTwice, "", {"x"}, ""},
       ": 項目「x」が重複しています",
       ": field \"x\" is given twice"},
      {"whole text",
       {SimulatorStateFault::NotJson, std::nullopt, {}, ""},
       "JSON として正しくありません",
       "not valid JSON"},
      {"too large",
       {SimulatorStateFault::FileTooLarge, std::nullopt, {"1 MiB"}, "d.json"},
       "シミュレーターの状態ファイル「d.json」: 読み込めません: ファイルが大きすぎます（1 MiB を超えています）",
       "Simulator state file 'd.json': cannot be read: File too large (more than 1 MiB)"},
      {"no regular file",
       {SimulatorStateFault::NotRegularFile, std::nullopt, {}, "d.json"},
       "シミュレーターの状態ファイル「d.json」: 読み込めません: 通常のファイルではありません",
       "Simulator state file 'd.json': cannot be read: Not a regular file"},
      {"system's reason",
       {SimulatorStateFault::CannotWrite, std::nullopt, {"No space left on device"}, "d.json"},
       "シミュレーターの状態ファイル「d.json」: 書き込めません: No space left on device",
       "Simulator state file 'd.json': cannot be written: No space left on device"},
  };
  for (const StateProblemCase& c : cases) {
    // The rows share one test, so the name is printed to tell which of them failed.
    EXPECT_EQ(SimulatorStateProblemText(c.Problem, Language::Japanese), c.Japanese) << c.Name;
    EXPECT_EQ(SimulatorStateProblemText(c.Problem, Language::English), c.English) << c.Name;
  }
}

}  // namespace
}  // namespace tredlix
