/*
 * Checks the Japanese text built for a pedal: its name, its modifier keys and the multi-line
 * summary of its stored setting. The summary cases pair a raw record with the exact text, so a
 * changed label, a missing line or a different order fails. Small helpers build the longer records
 * and their matching texts. Raw bytes are described as they stand, not corrected, so invalid
 * values have expected output of their own. The last test maps a pedal to the one in the same
 * place on a device with another pedal count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "model/PedalDescription.h"

namespace tredlix {
namespace {

using test::MakeRecord;

TEST(PedalName, DependsOnThePedalCount) {
  // The row is the pedal count and the column the pedal index. Rows 0 and 6 lie outside the
  // supported one to five pedals and expect empty names, as do columns at or past the count.
  const std::vector<std::vector<std::string>> expected{
      {"", "", "", "", ""},
      {"ペダル", "", "", "", ""},
      {"右ペダル", "左ペダル", "", "", ""},
      {"中央ペダル", "左ペダル", "右ペダル", "", ""},
      {"右ペダル", "左ペダル", "右端ペダル", "左端ペダル", ""},
      {"中央ペダル", "左ペダル", "右ペダル", "左端ペダル", "右端ペダル"},
      {"", "", "", "", ""},
  };
  for (int count = 0; count <= 6; ++count) {
    for (int pedal = 0; pedal < 5; ++pedal) {
      EXPECT_EQ(GetPedalName(pedal, count, Language::Japanese),
                expected.at(static_cast<std::size_t>(count)).at(static_cast<std::size_t>(pedal)))
          << "count " << count << " pedal " << pedal;
    }
    EXPECT_EQ(GetPedalName(-1, count, Language::Japanese), "");
    EXPECT_EQ(GetPedalName(5, count, Language::Japanese), "");
  }
}

// Bit 0 is left Ctrl, followed by left Shift, Alt and Windows, and bits 4 to 7 repeat that order
// for the right-hand keys. A plus goes between two names, so a single bit gives none. For example,
// 0x90 is 0x10 + 0x80, which is right Ctrl and right Windows.
TEST(ModifierName, SetBitsInOrderWithoutTrailingPlus) {
  EXPECT_EQ(GetModifierName(0, Language::Japanese), "");
  EXPECT_EQ(GetModifierName(1, Language::Japanese), "(左)Ctrl");
  EXPECT_EQ(GetModifierName(3, Language::Japanese), "(左)Ctrl+(左)Shift");
  EXPECT_EQ(GetModifierName(0x90, Language::Japanese), "右Ctrl+右WindowsKey");
  EXPECT_EQ(GetModifierName(0x4C, Language::Japanese), "(左)Alt+(左)WindowsKey+右Alt");
  EXPECT_EQ(GetModifierName(255, Language::Japanese),
            "(左)Ctrl+(左)Shift+(左)Alt+(左)WindowsKey+右Ctrl+右Shift+右Alt+右WindowsKey");
}

// Puts CR LF between lines and none after the last; an empty list gives an empty string.
// ModifierClickNoButtonEndsWithBreak expects a final break and so spells out its text.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += (i > 0 ? "\r\n" : "") + lines[i];
  }
  return text;
}

struct ContentsCase {
  const char* Name;
  PedalSetting Setting;
  // Compared exactly, so the full-width digit in １番目 and the half-width one in 1番目 must be kept
  // apart.
  std::string Expected;
};

// In the change-mode rows, bit 0 of the first byte enables the press output and bit 1 the release
// output, so 4 enables neither; a modifier and a key byte follow for each side. In the
// double-click rows the second length is a code: 1 means until release, while 0 and 7 read as the
// same length as the first click.
class Contents : public testing::TestWithParam<ContentsCase> {};

TEST_P(Contents, DescribesTheRecordAsStored) {
  const auto& c = GetParam();
  const PedalSetting before = c.Setting;
  // Speed is taken from the speed index, not from the device value at the start of the rate block:
  // ContinuousClick has the index 0x03E7 (999) and shows 99.9. With a zero step byte, acceleration
  // reads as off and its index as 0, even where 1 is stored.
  EXPECT_EQ(PedalContents(c.Setting, Language::Japanese), c.Expected);
  EXPECT_EQ(c.Setting, before);
}

// Sets single bytes of AdditionalData in a copy of the record. Outputs after the first live there,
// seven bytes apiece, so index 0 is the modifier byte of output 2.
PedalSetting WithAdditional(PedalSetting setting, std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
  for (const auto& [index, value] : bytes) {
    setting.AdditionalData.at(index) = value;
  }
  return setting;
}

// Every output entry filled with "a" + "b", so that reading a wrong entry shows.
PedalSetting MultipleWithCount(std::uint8_t countByte) {
  // The bytes are on time, between time, the upper bits of both, count, two repeat bytes, then
  // output 1: modifier 0 and the keys 4 (a) and 5 (b). The top bit of the count byte selects the
  // repeat unit, so a count can reach 0x7F.
  PedalSetting setting = MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, countByte, 0x00, 0x00, 0x00, 0x04, 0x05});
  // Nine more outputs follow the first. For o = 8 the modifier is at 56 and the first key at 57,
  // with code 14, which is k.
  for (std::size_t o = 0; o < 9; ++o) {
    setting.AdditionalData[7 * o] = 0;
    setting.AdditionalData[7 * o + 1] = static_cast<std::uint8_t>(6 + o);
  }
  return setting;
}

// Matches MultipleWithCount, whose zero repeat bytes print "until release" and no repeat-unit
// line. Output 1 is part of the header because it is shown even when the count is 0.
std::vector<std::string> MultipleHeader(unsigned count) {
  return {"[設定されている機能] 複数(同時)出力", "[オンの時間] 10 ミリ秒",      "[間の時間] 10 ミリ秒",
          "[出力の数] " + std::to_string(count), "[繰り返し] ペダルを離すまで", "[1番目の出力] [a] + [b]"};
}

// count is the number printed, shown the number of output lines expected. They differ at the ends:
// count 0 still shows one output, and count 127 shows ten.
std::string MultipleWithOutputs(unsigned count, unsigned shown) {
  const char* names[] = {"c", "d", "e", "f", "g", "h", "i", "j", "k"};
  auto lines = MultipleHeader(count);
  // Output 1 is already in the header, so k = 2 takes names[0]. shown must not exceed 10, since
  // names holds nine entries.
  for (unsigned k = 2; k <= shown; ++k) {
    lines.push_back("[" + std::to_string(k) + "番目の出力] [" + names[k - 2] + "]");
  }
  return JoinLines(lines);
}

// Invalid values read differently by mode: a bad plain key gives ---, a bad direction -----, and a
// bad button drops its line. Code 232 presses the left button in a multiple output but is invalid
// as a plain key. In MultipleTimes the third byte 0x12 supplies the upper bits, so the on time is
// 0x134 = 308 and the between time 0x256 = 598. Continuous key and click speeds are in tenths (25
// gives 2.5), pointer and wheel speeds are whole. In a multiple output a zero after another key
// ends the list, while a leading zero before a key prints なし.
INSTANTIATE_TEST_SUITE_P(
    Modes, Contents,
    testing::Values(
        ContentsCase{"KeyWithExplanation", MakeRecord(ModeKeyOutput, {0x00, 0x04}),
                     JoinLines({"[設定されている機能] キー出力", "[キー] a", "[キー説明] Shiftプラスこのキーで大文字 A",
                                "[モディファイア] なし"})},
        ContentsCase{"KeyModifiersOnly", MakeRecord(ModeKeyOutput, {0x01, 0x00}),
                     JoinLines({"[設定されている機能] キー出力", "[キー] なし", "[モディファイア] (左)Ctrl"})},
        ContentsCase{"KeyInvalid", MakeRecord(ModeKeyOutput, {0x03, 240}),
                     JoinLines({"[設定されている機能] キー出力", "[キー] ---", "[モディファイア] (左)Ctrl+(左)Shift"})},
        ContentsCase{"KeyClickCodeIsInvalidHere", MakeRecord(ModeKeyOutput, {0x00, 232}),
                     JoinLines({"[設定されている機能] キー出力", "[キー] ---", "[モディファイア] なし"})},
        ContentsCase{"KeyWithoutExplanation", MakeRecord(ModeKeyOutput, {0x00, 53}),
                     JoinLines({"[設定されている機能] キー出力", "[キー] 半角/全角", "[モディファイア] なし"})},
        ContentsCase{"ClickLeft", MakeRecord(ModeClick, {1}),
                     JoinLines({"[設定されている機能] クリック", "[ボタン] 左"})},
        ContentsCase{"ClickMiddle", MakeRecord(ModeClick, {4}),
                     JoinLines({"[設定されている機能] クリック", "[ボタン] 中"})},
        ContentsCase{"ClickLeftRight", MakeRecord(ModeClick, {3}),
                     JoinLines({"[設定されている機能] クリック", "[ボタン] 左, 右ボタン 同時クリック"})},
        ContentsCase{"ClickRightMiddle", MakeRecord(ModeClick, {6}),
                     JoinLines({"[設定されている機能] クリック", "[ボタン] 右, 中ボタン 同時クリック"})},
        ContentsCase{"ClickAll", MakeRecord(ModeClick, {7}),
                     JoinLines({"[設定されている機能] クリック", "[ボタン] 左, 右, 中ボタン 同時クリック"})},
        ContentsCase{"ClickInvalid", MakeRecord(ModeClick, {0}), "[設定されている機能] クリック"},
        ContentsCase{
            "DoubleClick", MakeRecord(ModeDoubleClick, {0x02, 0x1E, 0x01, 0x32}),
            JoinLines({"[設定されている機能] ダブルクリック", "[ボタン] 右", "[１番目のクリックの長さ] 30 ミリ秒",
                       "[２番目のクリックの長さ] ペダルを離すまで", "[クリックの間の長さ] 50 ミリ秒"})},
        ContentsCase{"DoubleClickInvalidButton", MakeRecord(ModeDoubleClick, {0x03, 0x0F, 0x07, 0x00}),
                     JoinLines({"[設定されている機能] ダブルクリック", "[１番目のクリックの長さ] 15 ミリ秒",
                                "[２番目のクリックの長さ] １番目のクリックと同じ", "[クリックの間の長さ] 0 ミリ秒"})},
        ContentsCase{"ModifierClick", MakeRecord(ModeModifierClick, {0x02, 0x02}),
                     JoinLines({"[設定されている機能] モディファイア プラス クリック", "[モディファイア] (左)Shift",
                                "[クリック] 右ボタン クリック"})},
        ContentsCase{"ModifierClickNoButtonEndsWithBreak", MakeRecord(ModeModifierClick, {0x01, 0x00}),
                     "[設定されている機能] モディファイア プラス クリック\r\n[モディファイア] (左)Ctrl\r\n"},
        ContentsCase{"ModifierClickNoModifier", MakeRecord(ModeModifierClick, {0x00, 0x01}),
                     JoinLines({"[設定されている機能] モディファイア プラス クリック", "[モディファイア] ",
                                "[クリック] 左ボタン クリック"})},
        ContentsCase{"ModifierDoubleClick", MakeRecord(ModeModifierDoubleClick, {0x10, 0x01, 0x99, 0x0F, 0x00, 0x14}),
                     JoinLines({"[設定されている機能] モディファイア プラス ダブルクリック", "[モディファイア] 右Ctrl",
                                "[クリック] (左ボタン) ダブルクリック", "[１番目のクリックの長さ] 15 ミリ秒",
                                "[２番目のクリックの長さ] １番目のクリックと同じ", "[クリックの間の長さ] 20 ミリ秒"})},
        ContentsCase{"ModifierDoubleClickNoButton",
                     MakeRecord(ModeModifierDoubleClick, {0x00, 0x05, 0x00, 0x0F, 0x01, 0x0F}),
                     JoinLines({"[設定されている機能] モディファイア プラス ダブルクリック", "[モディファイア] ",
                                "[１番目のクリックの長さ] 15 ミリ秒", "[２番目のクリックの長さ] ペダルを離すまで",
                                "[クリックの間の長さ] 15 ミリ秒"})},
        ContentsCase{
            "ContinuousKeyTenths",
            MakeRecord(ModeContinuousKeyOutput,
                       {0x00, 0x4F, 0x00, 0x19, 0x00, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x19, 0x00, 0x64}),
            JoinLines({"[設定されている機能] 連続キー出力", "[キー] →", "[キー説明] 右矢印", "[モディファイア] なし",
                       "[速度] 2.5 回/秒", "[加速] あり", "[加速指標] 100", "[繰り返し] ペダルを離すまで"})},
        ContentsCase{"ContinuousKeyWholeNotAccelerated",
                     MakeRecord(ModeContinuousKeyOutput,
                                {0x04, 0x00, 0x00, 0x0A, 0x03, 0xE8, 0x00, 0x00, 0x07, 0x00, 0x0A, 0x00, 0x01}),
                     JoinLines({"[設定されている機能] 連続キー出力", "[キー] なし", "[モディファイア] (左)Alt",
                                "[速度] 1 回/秒", "[加速] なし", "[加速指標] 0", "[繰り返し数] 7"})},
        ContentsCase{
            "PointerMove",
            MakeRecord(ModePointerMove, {0xFF, 0xFF, 0x00, 0x64, 0x00, 0x02, 0x01, 0x00, 0x05, 0x00, 0x64, 0x01, 0xF4}),
            JoinLines({"[設定されている機能] マウスポインタ移動", "[移動方向] 左上", "[速度] 100 ドット/秒",
                       "[加速] あり", "[加速指標] 500", "[繰り返し数] 5"})},
        ContentsCase{"PointerMoveInvalidDirection", MakeRecord(ModePointerMove, {0x02, 0x00}),
                     JoinLines({"[設定されている機能] マウスポインタ移動", "[移動方向] -----", "[速度] 0 ドット/秒",
                                "[加速] なし", "[加速指標] 0", "[繰り返し] ペダルを離すまで"})},
        ContentsCase{
            "WheelRotation",
            MakeRecord(ModeWheelRotation, {0xFF, 0x00, 0x03, 0x00, 0x07, 0x01, 0x00, 0x00, 0x00, 0x03, 0x05, 0xDC}),
            JoinLines({"[設定されている機能] ホイール回転", "[回転方向] 後方", "[速度] 3 回/秒", "[加速] あり",
                       "[加速指標] 1500", "[繰り返し] ペダルを離すまで"})},
        ContentsCase{"WheelRotationInvalidDirection",
                     MakeRecord(ModeWheelRotation, {0x05, 0, 0, 0, 0, 0, 0, 0x02, 0, 0x0C}),
                     JoinLines({"[設定されている機能] ホイール回転", "[回転方向] -----", "[速度] 12 回/秒",
                                "[加速] なし", "[加速指標] 0", "[繰り返し数] 2"})},
        ContentsCase{
            "ContinuousClick",
            MakeRecord(ModeContinuousClick, {0x04, 0x04, 0x57, 0x00, 0x01, 0x02, 0x00, 0x00, 0x03, 0xE7, 0x07, 0xD0}),
            JoinLines({"[設定されている機能] 連続クリック", "[ボタン] 中", "[速度] 99.9 回/秒", "[加速] あり",
                       "[加速指標] 2000", "[繰り返し] ペダルを離すまで"})},
        ContentsCase{"ContinuousClickInvalidButton",
                     MakeRecord(ModeContinuousClick, {0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0x1E}),
                     JoinLines({"[設定されている機能] 連続クリック", "[速度] 3 回/秒", "[加速] なし", "[加速指標] 0",
                                "[繰り返し] ペダルを離すまで"})},
        ContentsCase{
            "MultipleTimes", MakeRecord(ModeMultipleOutput, {0x34, 0x56, 0x12, 0x01, 0x00, 0x00, 0x03, 0x04}),
            JoinLines({"[設定されている機能] 複数(同時)出力", "[オンの時間] 308 ミリ秒", "[間の時間] 598 ミリ秒",
                       "[出力の数] 1", "[繰り返し] ペダルを離すまで", "[1番目の出力] [(左)Ctrl+(左)Shift] + [a]"})},
        ContentsCase{
            "MultipleSeries",
            WithAdditional(MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x82, 0x00, 0x03, 0x00, 0xE9, 0x00, 0x05}),
                           {{0, 0x80}, {1, 0xE8}, {2, 0xEB}, {3, 0xFF}, {4, 0x06}}),
            JoinLines({"[設定されている機能] 複数(同時)出力", "[オンの時間] 10 ミリ秒", "[間の時間] 10 ミリ秒",
                       "[出力の数] 2", "[繰り返し数] 3", "[繰り返しの単位] 組", "[1番目の出力] [左ボタンを離す]",
                       "[2番目の出力] [右WindowsKey] + [左ボタンを押す] + [右ボタンを離す] + [] + [c]"})},
        ContentsCase{
            "MultipleCountedOutputs",
            MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x04}),
            JoinLines({"[設定されている機能] 複数(同時)出力", "[オンの時間] 10 ミリ秒", "[間の時間] 10 ミリ秒",
                       "[出力の数] 1", "[繰り返し数] 256", "[繰り返しの単位] 出力", "[1番目の出力] [なし] + [a]"})},
        ContentsCase{"MultipleSixKeys",
                     MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x01, 0x00, 0x00, 0x00, 4, 5, 6, 7, 8, 9}),
                     JoinLines({"[設定されている機能] 複数(同時)出力", "[オンの時間] 10 ミリ秒", "[間の時間] 10 ミリ秒",
                                "[出力の数] 1", "[繰り返し] ペダルを離すまで",
                                "[1番目の出力] [a] + [b] + [c] + [d] + [e] + [f]"})},
        ContentsCase{"MultipleZeroOutputs", MultipleWithCount(0x00), MultipleWithOutputs(0, 1)},
        ContentsCase{"MultipleTenOutputs", MultipleWithCount(0x0A), MultipleWithOutputs(10, 10)},
        // The record has room for ten outputs; a larger count shows those ten.
        ContentsCase{"MultipleCountBeyondRecord", MultipleWithCount(0x7F), MultipleWithOutputs(127, 10)},
        ContentsCase{"ChangeReleaseClick", MakeRecord(ModeOutputAtChange, {0x02, 0x00, 0x00, 0x00, 0xEC}),
                     JoinLines({"[設定されている機能] 変化時に出力", "[ペダルを踏んだ時の出力] なし",
                                "[ペダルを離した時の出力] 以下の通り", "[クリック] 中ボタンを押す",
                                "[クリック説明] 中クリックを始める"})},
        ContentsCase{
            "ChangeBothSides", MakeRecord(ModeOutputAtChange, {0x03, 0x00, 0x00, 0x01, 0xE9}),
            JoinLines({"[設定されている機能] 変化時に出力", "[ペダルを踏んだ時の出力] 以下の通り", "[キー] なし",
                       "[キー説明] 何も出力しない", "[ペダルを離した時の出力] 以下の通り", "[モディファイア] (左)Ctrl",
                       "[クリック] 左ボタンを離す", "[クリック説明] 左クリックを終える"})},
        ContentsCase{"ChangeInvalidKey", MakeRecord(ModeOutputAtChange, {0x01, 0x20, 0xEE, 0x00, 0x04}),
                     JoinLines({"[設定されている機能] 変化時に出力", "[ペダルを踏んだ時の出力] 以下の通り",
                                "[モディファイア] 右Shift", "[キー] ---", "[ペダルを離した時の出力] なし"})},
        ContentsCase{"ChangeNeither", MakeRecord(ModeOutputAtChange, {0x04, 0x00, 0x35, 0x00, 0x35}),
                     JoinLines({"[設定されている機能] 変化時に出力", "[ペダルを踏んだ時の出力] なし",
                                "[ペダルを離した時の出力] なし"})},
        ContentsCase{"ModeEleven", MakeRecord(11, {0x00, 0x04}), ""},
        ContentsCase{"ModeTwoHundredFiftyFive", MakeRecord(255, {0x00, 0x04}), ""}),
    [](const auto& testInfo) { return testInfo.param.Name; });

struct SamePositionCase {
  int pedal, count, otherCount;
  // nullopt means that the other device has no pedal in that place.
  std::optional<int> other;
};

// Matching goes by place, not by index: pedal 0 of two is on the right, which is pedal 2 of three.
TEST(PedalAtSamePositionTest, FindsThePedalOfTheSameName) {
  // A lone pedal is a special case: its name gives no side, yet it pairs with pedal 0 of three,
  // the centre one, in both directions, while the left pedal of three has no partner on a
  // one-pedal device.
  const SamePositionCase cases[] = {
      {0, 3, 2, std::nullopt},  // centre: two pedals have none
      {1, 3, 2, 1},             // left
      {2, 3, 2, 0},             // right
      {0, 2, 3, 2},             // right
      {3, 5, 4, 3},             // far left
      {0, 5, 4, std::nullopt},  // centre
      {0, 1, 3, 0},             // the lone pedal
      {0, 3, 1, 0},
      {1, 3, 1, std::nullopt},
      {2, 3, 3, 2},
  };
  for (const SamePositionCase& c : cases) {
    EXPECT_EQ(PedalAtSamePosition(c.pedal, c.count, c.otherCount), c.other)
        << c.pedal << " of " << c.count << " on " << c.otherCount;
  }
}

}  // namespace
}  // namespace tredlix
