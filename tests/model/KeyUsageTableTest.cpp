/*
 * Checks the lookup functions over the key usage table, where one text per usage ID holds an
 * optional level, a name in brackets and an optional explanation. Parameterised cases compare the
 * name and explanation cut from an entry, and the plain tests read the raw entry text, the level
 * and the division into standard and advanced keys. IDs outside the table give an error text from
 * the raw lookup but empty strings from the functions that cut pieces out.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/KeyUsageTable.h"

namespace tredlix {
namespace {

struct KeyTextCase {
  int UsageID;
  std::string Name;
  std::string Explanation;
};

class KeyTexts : public testing::TestWithParam<KeyTextCase> {};

TEST_P(KeyTexts, NameAndExplanationAreCutFromTheEntry) {
  const auto& c = GetParam();
  EXPECT_EQ(GetKeyName(c.UsageID, Language::Japanese), c.Name);
  EXPECT_EQ(GetKeyExplanation(c.UsageID, Language::Japanese), c.Explanation);
}

// Entry 39 ends right after its bracketed name, so its explanation is empty. Brackets inside an
// explanation, as in 135 and 137, must survive the cut. IDs 238, 255 and -1 lie outside the table
// and give two empty strings, not pieces of the error text.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyTexts,
    testing::Values(
        KeyTextCase{0, "なし", "何も出力しない"}, KeyTextCase{3, "Error Undefined", ""},
        KeyTextCase{4, "a", "Shiftプラスこのキーで大文字 A"}, KeyTextCase{29, "z", "Shiftプラスこのキーで大文字 Z"},
        KeyTextCase{31, "2", "Shiftプラスこのキーで \""}, KeyTextCase{36, "7", "Shiftプラスこのキーで '"},
        KeyTextCase{39, "0", ""}, KeyTextCase{40, "Enter (Return)", ""},
        KeyTextCase{47, "@", "Shiftプラスこのキーで `"}, KeyTextCase{48, "[", "Shiftプラスこのキーで {"},
        // The first "]" belongs to the name; only "] " ends it.
        KeyTextCase{49, "]", "Shiftプラスこのキーで }"}, KeyTextCase{50, "]", "Shiftプラスこのキーで }"},
        KeyTextCase{53, "半角/全角", ""}, KeyTextCase{57, "Caps Lock", "Shiftとともに使う"}, KeyTextCase{69, "F12", ""},
        KeyTextCase{79, "→", "右矢印"}, KeyTextCase{88, "キーパッド Enter (Return)", "キーパッド(テンキー)にあるキー"},
        KeyTextCase{90, "キーパッド ↓(下矢印)", "キーパッド(テンキー)にあるキー NumLockオンで 2"},
        KeyTextCase{93, "キーパッド 5", "NumLockオンで使う オフでは出力なし"},
        KeyTextCase{99, "キーパッド Delete", "キーパッド(テンキー)にあるキー NumLockオンで ."},
        KeyTextCase{100, "Non-US...", ""}, KeyTextCase{103, "キーパッド =", "キーパッド(テンキー)にあるキー"},
        KeyTextCase{115, "F24", ""}, KeyTextCase{129, "Volume Down", ""},
        KeyTextCase{135, "\\", "Shiftプラスこのキーで _ ([ろ]が印字されたキー)"},
        KeyTextCase{137, "\\", "Shiftプラスこのキーで | ([\\]と[|]が印字されたキー)"},
        KeyTextCase{143, "Keyboard International 9", ""}, KeyTextCase{152, "Keyboard LANG 9", ""},
        KeyTextCase{164, "ExSel", ""}, KeyTextCase{165, "---", "Reserved"}, KeyTextCase{223, "---", "Reserved"},
        KeyTextCase{182, "キーパッド (", ""}, KeyTextCase{201, "キーパッド |", ""},
        KeyTextCase{221, "キーパッド Hexadecimal", ""}, KeyTextCase{224, "(左)Control", ""},
        KeyTextCase{231, "右Windowsキー", ""}, KeyTextCase{232, "左ボタンを押す", "左クリックを始める"},
        KeyTextCase{233, "左ボタンを離す (通常は使わない)", "左クリックを終える"},
        KeyTextCase{237, "中ボタンを離す (通常は使わない)", "中クリックを終える"}, KeyTextCase{238, "", ""},
        KeyTextCase{255, "", ""}, KeyTextCase{-1, "", ""}));

TEST(KeyUsageTable, ContentsOutsideTheTableIsTheErrorText) {
  EXPECT_EQ(GetKeyContents(238), "Error at GetKeyContentsJ()");
  EXPECT_EQ(GetKeyContents(-1), "Error at GetKeyContentsJ()");
  EXPECT_EQ(GetKeyContents(39), "Level:STANDARD Name:[0]");
  EXPECT_EQ(GetKeyContents(232), "Name:[左ボタンを押す] Explanation:左クリックを始める");
}

TEST(KeyUsageTable, LevelSitsAtCharactersSixToThirteen) {
  EXPECT_EQ(GetKeyContents(4).substr(6, 8), "STANDARD");
  EXPECT_EQ(GetKeyContents(71).substr(6, 8), "ADVANCED");
  EXPECT_EQ(GetKeyLevel(4), "STANDARD");
  EXPECT_EQ(GetKeyLevel(71), "ADVANCED");
  // Entry 232 starts with "Name:[", which is as long as "Level:", so characters six to thirteen
  // would be part of the name. The level must therefore be empty here.
  EXPECT_EQ(GetKeyLevel(232), "");
  EXPECT_EQ(GetKeyLevel(238), "");
}

TEST(KeyUsageTable, StandardKeysAreExactlyThoseOfTheStandardDialog) {
  std::set<int> expected;
  // The ranges include both ends and hold 45 + 21 + 27 + 1 + 5 = 99 IDs.
  for (const auto& [first, last] : {std::pair{4, 48}, {50, 70}, {73, 99}, {101, 101}, {135, 139}}) {
    for (int id = first; id <= last; ++id) {
      expected.insert(id);
    }
  }
  std::set<int> standard;
  int advanced = 0;
  int withoutLevel = 0;
  for (int id = 0; id < KeyUsageCount; ++id) {
    if (IsStandardKey(id)) {
      standard.insert(id);
    } else if (GetKeyLevel(id) == "ADVANCED") {
      ++advanced;
    } else if (GetKeyContents(id).starts_with("Name:[")) {
      // The prefix test counts real entries that carry no level; the error text does not start
      // this way and would be left out.
      ++withoutLevel;
    }
  }
  EXPECT_EQ(standard, expected);
  EXPECT_EQ(standard.size(), 99u);
  // 99 standard, 133 advanced and 6 without a level make 238, which fits 238 being the first ID
  // outside the table.
  EXPECT_EQ(advanced, 133);
  EXPECT_EQ(withoutLevel, 6);
}

}  // namespace
}  // namespace tredlix
