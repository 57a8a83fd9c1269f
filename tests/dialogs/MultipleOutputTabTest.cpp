/*
 * Drives the multiple output page of the advanced dialog through its controls and checks the
 * lists, fields, warnings and written record. A test opens the dialog over a record, acts on
 * controls found by object name, then compares the list texts or Setting() with what is expected.
 * Key choices go to the output selected in the list and, within it, to the key whose radio button
 * is checked, so the order is output, key, entry. An expected warning gets its answer before the
 * action that raises it. KeyboardRefusal repeats such refusals with key presses in place of
 * clicks.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <vector>

#include "AdvancedDialogFixture.h"
#include "AdvancedDialogPages.h"
#include "RecordBuilder.h"

namespace tredlix::testing {
namespace {

using test::MakeRecord;

// Expected when [なし], usage 0, is chosen for a key after the first; the key keeps its former
// entry.
const QString MessageB = QStringLiteral(
    "(UsageID:0)[なし]を選ぶことができるのは、1番目のキー・クリックだけです。\r\n[なし]"
    "は何も出力しないという意味です。");
// Expected when [なし] is chosen for key 1 of an output with several keys. Here the choice stands
// and the output drops to one key.
const QString MessageC = QStringLiteral(
    "(UsageID:0)[なし]を選んだ場合、この出力のキー・クリックの数は1に変更されます。\r\n[なし]"
    "は何も出力しないという意味です。");
// Expected when the key count is raised on an output whose key is [なし]; the count goes back to 1.
const QString MessageA = QStringLiteral(
    "ある出力に(UsageID:0)[なし]を設定した場合、この出力のキー・クリックの数は2以上に変更できません。\r\n"
    "[なし]は何も出力しないという意味です。");
// Expected when key 2 is given the release of the button that key 1 presses in the same output.
const QString MessageD = QStringLiteral("同じボタンのクリック関係が既に設定されています。\r\n別の出力を選んで下さい。");
// Expected when the interval is typed as zero; the zero is kept, so this one informs without
// refusing.
const QString MessageE = QStringLiteral(
    "間の時間をゼロにすると、キー出力に変化がない場合はキーボードで対応するキーを押し続けたのと同じになり、出力頻度は下"
    "がり"
    "ます。\r\nキー出力に変化がある場合は出力頻度は高くなります。");

class MultipleOutputTabTest : public AdvancedDialogFixture {
 protected:
  // The default series on a dialog opened over a key output.
  void OpenDefault() {
    Open(MakeRecord(ModeKeyOutput, {0, 40}));
    ShowTab(MultipleOutputPage);
  }
  QListWidget& Outputs() const { return Get<QListWidget>("MSO_listboxOutput"); }
  std::vector<QString> OutputTexts() const {
    std::vector<QString> texts;
    for (int row = 0; row < Outputs().count(); ++row) {
      texts.push_back(Outputs().item(row)->text());
    }
    return texts;
  }
  void SelectOutput(int row) const { Outputs().setCurrentRow(row, QItemSelectionModel::ClearAndSelect); }
  QSpinBox& Field(const char* name) const { return Get<QSpinBox>(name); }
  // Fills the spin box's inner line edit and presses Enter, so the text passes through the box's
  // own parsing and commit, which setValue would bypass.
  void Type(const char* field, const QString& text) const {
    Get<QSpinBox>(field).findChild<QLineEdit*>()->setText(text);
    QTest::keyClick(&Get<QSpinBox>(field), Qt::Key_Enter);
  }
  // The user's choice in the key list, answered by a warning when `warned`.
  void ChooseKey(const QString& entry, bool warned = false) {
    // The answer has to be waiting before the choice, because the warning comes up while Choose
    // runs.
    if (warned) {
      prompts.AnswerMessage();
    }
    Choose("MSO_listboxKeys", entry);
  }
};

TEST_F(MultipleOutputTabTest, ShowsTheDefaultSeries) {
  OpenDefault();
  EXPECT_EQ(OutputTexts(), (std::vector<QString>{QStringLiteral("[(左)Shift] + [a]"), QStringLiteral("[b]"),
                                                 QStringLiteral("[c] + [2]")}));
  EXPECT_EQ(Outputs().currentRow(), 0);
  EXPECT_EQ(Get<QGroupBox>("MSO_groupboxContentsOfOutput").title(),
            QStringLiteral("1番目の出力の内容 / 6個までのキー・クリック (とモディファイア)"));
  EXPECT_EQ(Field("MSO_numericupdownNumberOfKeys").value(), 1);
  EXPECT_TRUE(Checked("MSO_checkboxLeftShift"));
  EXPECT_FALSE(Checked("MSO_checkboxRightShift"));
  EXPECT_EQ(Get<QAbstractButton>("MSO_checkboxRightShift").text(), QStringLiteral("Shift"));
  EXPECT_TRUE(Checked("MSO_radiobutton1"));
  // The first output holds one key, so there is no second key to pick and the caption is grey as
  // well.
  EXPECT_FALSE(Get("MSO_radiobutton2").isEnabled());
  EXPECT_FALSE(Get("MSO_labelWhichKey").isEnabled());
  EXPECT_EQ(Chosen("MSO_listboxKeys"), QStringLiteral("(UsageID:4) a"));
  EXPECT_EQ(Get<QListWidget>("MSO_listboxKeys").item(0)->text(), QStringLiteral("(UsageID:0) なし"));
  EXPECT_EQ(Get<QPlainTextEdit>("MSO_textboxExplanation").toPlainText(),
            QStringLiteral("Shiftプラスこのキーで大文字 A"));
  EXPECT_EQ(Field("MSO_numericupdownOnTime").value(), 10);
  EXPECT_EQ(Field("MSO_numericupdownIntervalTime").value(), 10);
  EXPECT_TRUE(Checked("MSO_radiobuttonUntilRelease"));
  EXPECT_EQ(Field("MSO_numericupdownNumberOfRepeats").value(), 10);
  // The unit of repetition is open to choice once a set number is selected; until release, the
  // default, greys it.
  EXPECT_FALSE(Get("MSO_groupboxUnit").isEnabled());
  EXPECT_TRUE(WriteButton().isEnabled());
  EXPECT_EQ(Get("MSO_listboxOutput").geometry(), QRect(12, 13, 398, 148));
  EXPECT_EQ(Get("MSO_buttonInsert").geometry(), QRect(119, 167, 160, 30));
  EXPECT_EQ(Get("MSO_radiobutton6").pos(), QPoint(580, 19));
  EXPECT_EQ(Get("MSO_listboxKeys").geometry(), QRect(11, 18, 331, 82));

  // Row 2 is output 3, since titles count from 1. It holds two keys, so the button for key 2 opens
  // while the one for key 3 stays grey.
  SelectOutput(2);
  EXPECT_EQ(Get<QGroupBox>("MSO_groupboxContentsOfOutput").title(),
            QStringLiteral("3番目の出力の内容 / 6個までのキー・クリック (とモディファイア)"));
  EXPECT_TRUE(Get("MSO_radiobutton2").isEnabled());
  EXPECT_FALSE(Get("MSO_radiobutton3").isEnabled());
  Click("MSO_radiobutton2");
  EXPECT_EQ(Chosen("MSO_listboxKeys"), QStringLiteral("(UsageID:31) 2"));
}

TEST_F(MultipleOutputTabTest, DefaultWritesItsBytes) {
  OpenDefault();
  Write();
  // Bytes 0 and 1 are the low bytes of the on time and the interval, both 10, and byte 2 holds
  // their high digits. Byte 3 carries the number of outputs, 3, and bytes 4 and 5 the repeats,
  // zero for until release. Output 1 follows with its modifiers (0x02, left Shift) and key 4, [a].
  PedalSetting expected = MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x03, 0x00, 0x00, 0x02, 0x04});
  // Outputs after the first take seven bytes, one for modifiers and six for keys. Output 2 is
  // therefore at 0 with key 5, [b], and output 3 at 7 with keys 6 and 0x1F, [c] and [2].
  const std::vector<std::uint8_t> additional = {0x00, 0x05, 0, 0, 0, 0, 0, 0x00, 0x06, 0x1F};
  std::copy(additional.begin(), additional.end(), expected.AdditionalData.begin());
  EXPECT_EQ(Setting(), expected);
}

TEST_F(MultipleOutputTabTest, ButtonsFollowTheNumberOfOutputs) {
  OpenDefault();
  Click("MSO_radiobuttonSetNumber");
  Click("MSO_radiobuttonSeries");
  EXPECT_TRUE(Get("MSO_groupboxUnit").isEnabled());
  // The default series has three outputs, so seven additions reach the limit of ten, where both
  // Add and Insert grey.
  for (int outputs = 4; outputs <= 10; ++outputs) {
    Click("MSO_buttonAdd");
  }
  EXPECT_EQ(Outputs().count(), 10);
  EXPECT_EQ(Outputs().item(9)->text(), QStringLiteral("[j]"));
  EXPECT_FALSE(Get("MSO_buttonAdd").isEnabled());
  EXPECT_FALSE(Get("MSO_buttonInsert").isEnabled());
  while (Outputs().count() > 1) {
    Click("MSO_buttonDelete");
  }
  EXPECT_FALSE(Get("MSO_buttonDelete").isEnabled());
  EXPECT_TRUE(Get("MSO_buttonAdd").isEnabled());
  // With a single output there is no series to repeat, so the earlier choice of Series has to fall
  // back to Output.
  EXPECT_FALSE(Get("MSO_radiobuttonSeries").isEnabled());
  EXPECT_TRUE(Checked("MSO_radiobuttonOutput"));
  // The survivor is the output added last, so the deletions took the ones before it.
  EXPECT_EQ(OutputTexts(), std::vector<QString>{QStringLiteral("[j]")});
}

TEST_F(MultipleOutputTabTest, RefusedChoicesWarnAndSpringBack) {
  OpenDefault();
  SelectOutput(2);
  Click("MSO_radiobutton2");
  ChooseKey(QStringLiteral("(UsageID:0) なし"), true);
  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{MessageB});
  EXPECT_EQ(Chosen("MSO_listboxKeys"), QStringLiteral("(UsageID:31) 2"));

  // Key 1 is [左ボタンを押す]; its release refused for key 2, the right press taken.
  Click("MSO_radiobutton1");
  ChooseKey(QStringLiteral("(マウスクリック) 左ボタンを押す"));
  Click("MSO_radiobutton2");
  ChooseKey(QStringLiteral("(マウスクリック) 左ボタンを離す (通常は使わない)"), true);
  EXPECT_EQ(prompts.MessageTexts().back(), MessageD);
  EXPECT_EQ(Chosen("MSO_listboxKeys"), QStringLiteral("(UsageID:31) 2"));
  ChooseKey(QStringLiteral("(マウスクリック) 右ボタンを押す"));
  EXPECT_EQ(Outputs().item(2)->text(), QStringLiteral("[左ボタンを押す] + [右ボタンを押す]"));
  // Still two warnings: the left press for key 1 and the right press for key 2 were accepted
  // without one.
  EXPECT_EQ(prompts.MessageTexts().size(), 2U);
}

// One refusal reached from the keyboard: the entries set up beforehand, the key to press and the
// warning it must raise.
struct KeyboardRefusalCase {
  // Becomes part of the test's name, so it must be unique here and hold nothing but letters and
  // digits.
  const char* Name;
  QString KeyOne;     // chosen for key 1 first; empty: the default's
  QString StartFrom;  // chosen for key 2 before the key press
  Qt::Key Press;
  QString Message;
};

class KeyboardRefusal : public MultipleOutputTabTest, public ::testing::WithParamInterface<KeyboardRefusalCase> {};

// A refused entry reached with the keyboard warns once, as a click on it does, and the list springs
// back to the entry the key had.
TEST_P(KeyboardRefusal, WarnsOnce) {
  const KeyboardRefusalCase& c = GetParam();
  OpenDefault();
  SelectOutput(2);
  // Selecting an output leaves key 1 current, so this choice lands on key 1 without a click on its
  // radio button.
  if (!c.KeyOne.isEmpty()) {
    ChooseKey(c.KeyOne);
  }
  Click("MSO_radiobutton2");
  ChooseKey(c.StartFrom);
  auto& keys = Get<QListWidget>("MSO_listboxKeys");
  keys.setFocus();
  prompts.AnswerMessage();
  QTest::keyClick(&keys, c.Press);
  // Queued events run before the checks, so a second warning or a late change of the selection
  // would show up in them.
  QCoreApplication::processEvents();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{c.Message});
  EXPECT_EQ(Chosen("MSO_listboxKeys"), c.StartFrom);
}

// [なし] is row 0 of the key list, so Home reaches it from anywhere and Up reaches it from usage 1.
// In the third case Up from the right press lands on an entry that clashes with key 1's left
// press.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardRefusal,
    ::testing::Values(KeyboardRefusalCase{"HomeToNone", {}, QStringLiteral("(UsageID:31) 2"), Qt::Key_Home, MessageB},
                      KeyboardRefusalCase{
                          "UpToNone", {}, QStringLiteral("(UsageID:1) Error Roll Over"), Qt::Key_Up, MessageB},
                      KeyboardRefusalCase{"UpToTheOtherHalfOfAClick", QStringLiteral("(マウスクリック) 左ボタンを押す"),
                                          QStringLiteral("(マウスクリック) 右ボタンを押す"), Qt::Key_Up, MessageD}),
    [](const ::testing::TestParamInfo<KeyboardRefusalCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(MultipleOutputTabTest, NoneForKeyOneLeavesOneKey) {
  OpenDefault();
  SelectOutput(2);
  Type("MSO_numericupdownNumberOfKeys", QStringLiteral("3"));
  EXPECT_EQ(Outputs().item(2)->text(), QStringLiteral("[c] + [2] + [3]"));
  // Key 1 may become [なし], unlike key 2, but keys 2 and 3 are dropped with it.
  ChooseKey(QStringLiteral("(UsageID:0) なし"), true);
  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{MessageC});
  EXPECT_EQ(Outputs().item(2)->text(), QStringLiteral("[なし]"));
  EXPECT_EQ(Field("MSO_numericupdownNumberOfKeys").value(), 1);

  prompts.AnswerMessage();
  Type("MSO_numericupdownNumberOfKeys", QStringLiteral("2"));
  EXPECT_EQ(prompts.MessageTexts().back(), MessageA);
  EXPECT_EQ(Field("MSO_numericupdownNumberOfKeys").value(), 1);

  Write();
  // Output 3 starts at 7, so these are its modifiers and its first key; reopening must read them
  // as one key [なし], not as an output without keys.
  EXPECT_EQ(Setting().AdditionalData[7], 0x00);
  EXPECT_EQ(Setting().AdditionalData[8], 0x00);
  Open(Setting());
  EXPECT_EQ(Tabs().currentIndex(), MultipleOutputPage);
  SelectOutput(2);
  EXPECT_EQ(Field("MSO_numericupdownNumberOfKeys").value(), 1);
  EXPECT_EQ(Outputs().item(2)->text(), QStringLiteral("[なし]"));
}

TEST_F(MultipleOutputTabTest, ZeroIntervalWarnsOnlyWhenTheUserSetsIt) {
  // One output with an on time of 10 and an interval of 0. Loading it must stay silent, as the
  // user has set nothing.
  PedalSetting stored = MakeRecord(ModeMultipleOutput, {0x0A, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04});
  Open(stored);
  EXPECT_EQ(Field("MSO_numericupdownIntervalTime").value(), 0);
  EXPECT_TRUE(prompts.Recorded().empty());

  OpenDefault();
  prompts.AnswerMessage();
  Type("MSO_numericupdownIntervalTime", QStringLiteral("0"));
  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{MessageE});
  EXPECT_EQ(prompts.Recorded().back().Message.Icon, PromptIcon::Warning);
  EXPECT_EQ(Field("MSO_numericupdownIntervalTime").value(), 0);
}

TEST_F(MultipleOutputTabTest, StoredTenOutputSeriesComesBackAsWritten) {
  // The times are split: 0x2C with the high digit of 0x13 gives 0x12C, 300, and 0xE8 with its low
  // digit gives 0x3E8, 1000. In 0x8A the low digit is the ten outputs and the top bit marks the
  // series as the repeated unit.
  PedalSetting stored = MakeRecord(ModeMultipleOutput, {0x2C, 0xE8, 0x13, 0x8A, 0x00, 0x03, 0x01, 0x04, 0x05});
  for (std::size_t output = 0; output < 9; ++output) {
    stored.AdditionalData[output * 7] = static_cast<std::uint8_t>(0x10 * (output % 2));
    // The number of keys runs from one to six and starts again, so short and full outputs are both
    // covered. Index 5, for example, gets the six usages 35 to 40.
    for (std::size_t key = 0; key <= output % 6; ++key) {
      stored.AdditionalData[output * 7 + 1 + key] = static_cast<std::uint8_t>(30 + key + output);
    }
  }
  Open(stored);
  EXPECT_EQ(Outputs().count(), 10);
  EXPECT_EQ(Field("MSO_numericupdownOnTime").value(), 300);
  EXPECT_EQ(Field("MSO_numericupdownIntervalTime").value(), 1000);
  EXPECT_TRUE(Checked("MSO_radiobuttonSeries"));
  EXPECT_EQ(Field("MSO_numericupdownNumberOfRepeats").value(), 3);
  Write();
  EXPECT_EQ(Setting(), stored);

  // An edit goes through as well: output 5 loses its modifier.
  Open(stored);
  SelectOutput(4);
  EXPECT_TRUE(Checked("MSO_checkboxRightCtrl"));
  Click("MSO_checkboxRightCtrl");
  Write();
  PedalSetting edited = stored;
  // Output 1 is in the main bytes, so output 5 is the fourth of the additional ones and its
  // modifiers are at 21. They were 0x10, right Ctrl.
  edited.AdditionalData[3 * 7] = 0;
  EXPECT_EQ(Setting(), edited);
}

}  // namespace
}  // namespace tredlix::testing
