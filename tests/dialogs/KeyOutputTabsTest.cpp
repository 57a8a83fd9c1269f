/*
 * Checks the two pages that send keys: plain key output, and output at change with one key for
 * pressing and one for releasing. Both choose between a key without modifiers, a key with
 * modifiers and modifiers alone, and that choice decides which controls are enabled and whether
 * writing is allowed. The tests go from stored bytes to widgets through Open, and from clicks back
 * to bytes through Write.
 */
#include <QGroupBox>
#include <QPlainTextEdit>
#include <vector>

#include "AdvancedDialogFixture.h"
#include "AdvancedDialogPages.h"
#include "RecordBuilder.h"

namespace tredlix::testing {
namespace {

using test::MakeRecord;

class KeyOutputTabs : public AdvancedDialogFixture {
 protected:
  bool Enabled(const char* name) const { return Get(name).isEnabled(); }
};

TEST_F(KeyOutputTabs, KeyOutputControlsStandAtTheirPlaces) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  struct Placed {
    const char* Name;
    QPoint At;
  };
  // Positions are relative to the parent widget, so putting a control into another container
  // changes them even when it looks the same on screen.
  for (const Placed& placed :
       {Placed{"KO_labelSelectKey", {197, 23}}, Placed{"KO_listboxKeys", {174, 39}},
        Placed{"KO_labelExplanation", {197, 130}}, Placed{"KO_textboxExplanation", {174, 146}},
        Placed{"KO_radiobuttonWithoutModifiers", {212, 219}}, Placed{"KO_radiobuttonWithModifiers", {212, 244}},
        Placed{"KO_radiobuttonOnlyModifiers", {212, 266}}, Placed{"KO_checkboxLeftCtrl", {140, 305}},
        Placed{"KO_checkboxLeftWindowsKey", {140, 374}}, Placed{"KO_checkboxRightShift", {364, 328}},
        Placed{"KO_checkboxRightWindowsKey", {364, 374}}}) {
    EXPECT_EQ(Get(placed.Name).pos(), placed.At) << placed.Name;
  }
  EXPECT_EQ(Get("KO_listboxKeys").size(), QSize(282, 88));
  EXPECT_EQ(Get<QAbstractButton>("KO_checkboxRightCtrl").text(), QStringLiteral("右 Ctrl"));
  EXPECT_EQ(Get<QAbstractButton>("KO_checkboxLeftWindowsKey").text(), QStringLiteral("(左) Windows Key"));
}

// One stored key output and the state it must produce. ListEnabled covers the key list together
// with its label and explanation, and an empty Key means that no entry is chosen.
struct SelectorRow {
  const char* Name;
  std::vector<std::uint8_t> Stored;  // CD[0], CD[1] of a key output
  const char* Radio;
  const char* Key;
  bool ListEnabled;
  bool BoxesEnabled;
  bool WriteEnabled;
};

// The form follows from which of the two bytes are zero: a key alone, both, or modifiers alone.
// With both zero there is nothing to show, so the page falls back to a.
TEST_F(KeyOutputTabs, KeyOutputShowsTheStoredSelection) {
  const std::vector<SelectorRow> rows = {
      {"plain key", {0, 40}, "KO_radiobuttonWithoutModifiers", "(UsageID:40) Enter (Return)", true, false, true},
      {"key with modifiers", {0x11, 4}, "KO_radiobuttonWithModifiers", "(UsageID:4) a", true, true, true},
      {"modifiers only", {0x02, 0}, "KO_radiobuttonOnlyModifiers", "", false, true, true},
      {"nothing becomes a", {0, 0}, "KO_radiobuttonWithoutModifiers", "(UsageID:4) a", true, false, true},
  };
  for (const SelectorRow& row : rows) {
    SCOPED_TRACE(row.Name);
    Open(MakeRecord(ModeKeyOutput, {row.Stored[0], row.Stored[1]}));
    EXPECT_TRUE(Checked(row.Radio));
    EXPECT_EQ(Chosen("KO_listboxKeys"), QString::fromUtf8(row.Key));
    EXPECT_EQ(Enabled("KO_listboxKeys"), row.ListEnabled);
    EXPECT_EQ(Enabled("KO_labelSelectKey"), row.ListEnabled);
    EXPECT_EQ(Enabled("KO_textboxExplanation"), row.ListEnabled);
    EXPECT_EQ(Enabled("KO_checkboxRightWindowsKey"), row.BoxesEnabled);
    EXPECT_EQ(WriteButton().isEnabled(), row.WriteEnabled);
    // Left modifiers sit in the low four bits and right ones in the high four. 0x11 therefore
    // ticks both Ctrl boxes, while 0x02 is left Shift and ticks neither.
    EXPECT_EQ(Checked("KO_checkboxLeftCtrl"), (row.Stored[0] & 0x01) != 0);
    EXPECT_EQ(Checked("KO_checkboxRightCtrl"), (row.Stored[0] & 0x10) != 0);
  }
}

TEST_F(KeyOutputTabs, SelectorValidityComesFromTheFormAndTheBoxesNotTheList) {
  Open(MakeRecord(ModeKeyOutput, {0x02, 0}));
  EXPECT_EQ(Get<QPlainTextEdit>("KO_textboxExplanation").toPlainText(), QString());

  // Without modifiers, no key chosen: valid, and stores key 0 with modifier byte 0.
  Click("KO_radiobuttonWithoutModifiers");
  EXPECT_TRUE(WriteButton().isEnabled());
  EXPECT_FALSE(Enabled("KO_checkboxLeftShift"));
  EXPECT_TRUE(Checked("KO_checkboxLeftShift"));  // a disabled box keeps its mark
  // The tick still on left Shift does not reach the record, because the form without modifiers
  // writes modifier byte 0 whatever the boxes show.
  Write();
  EXPECT_EQ(Setting(), MakeRecord(ModeKeyOutput, {0, 0}));

  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  Click("KO_radiobuttonWithModifiers");
  EXPECT_FALSE(WriteButton().isEnabled());  // a chosen key is not enough
  Click("KO_checkboxRightAlt");
  EXPECT_TRUE(WriteButton().isEnabled());
  // The same ticked box satisfies both forms that use modifiers, so changing between them keeps
  // the page valid. Clearing it below makes the page invalid until the form without modifiers is
  // chosen.
  Click("KO_radiobuttonOnlyModifiers");
  EXPECT_TRUE(WriteButton().isEnabled());
  Click("KO_checkboxRightAlt");
  EXPECT_FALSE(WriteButton().isEnabled());
  Click("KO_radiobuttonWithoutModifiers");
  EXPECT_TRUE(WriteButton().isEnabled());

  auto& explanation = Get<QPlainTextEdit>("KO_textboxExplanation");
  Choose("KO_listboxKeys", QStringLiteral("(UsageID:4) a"));
  EXPECT_EQ(explanation.toPlainText(), QStringLiteral("Shiftプラスこのキーで大文字 A"));
  // Enter has no explanation, so this also shows that the text for a is cleared and not left
  // standing.
  Choose("KO_listboxKeys", QStringLiteral("(UsageID:40) Enter (Return)"));
  EXPECT_EQ(explanation.toPlainText(), QString());

  Click("KO_radiobuttonWithModifiers");
  Click("KO_checkboxLeftCtrl");
  Click("KO_checkboxRightShift");
  Write();
  // Left Ctrl is 0x01 and right Shift 0x20, together 0x21. Right Alt was cleared earlier and adds
  // nothing; key 40 is the one last chosen.
  EXPECT_EQ(Setting(), MakeRecord(ModeKeyOutput, {0x21, 40}));
}

TEST_F(KeyOutputTabs, OutputAtChangeShowsBothSides) {
  // Press: Ctrl+a; release disabled with key 53 kept.
  Open(MakeRecord(ModeOutputAtChange, {0x01, 0x01, 0x04, 0x00, 0x00}));
  EXPECT_EQ(Tabs().currentIndex(), OutputAtChangePage);
  EXPECT_TRUE(Checked("OAC_checkboxPushing"));
  EXPECT_FALSE(Checked("OAC_checkboxReleasing"));
  EXPECT_TRUE(Get<QGroupBox>("OAC_groupboxPushing").isEnabled());
  EXPECT_FALSE(Get<QGroupBox>("OAC_groupboxReleasing").isEnabled());
  EXPECT_TRUE(Checked("OAC_radiobuttonWithModifiersPushing"));
  EXPECT_TRUE(Checked("OAC_checkboxLeftCtrlPushing"));
  EXPECT_EQ(Chosen("OAC_listboxKeysPushing"), QStringLiteral("(UsageID:4) a"));
  EXPECT_EQ(Chosen("OAC_listboxKeysReleasing"), QStringLiteral("(UsageID:53) 半角/全角"));
  // Byte 0 holds the sides in use, 1 for press and 2 for release. Bytes 1 and 2 are modifiers and
  // key for press, 3 and 4 the same for release. The load puts 0x35, which is 53, into the last
  // byte, so even the side that is off has a key to show.
  EXPECT_EQ(Setting(), MakeRecord(ModeOutputAtChange, {0x01, 0x01, 0x04, 0x00, 0x35}));
  EXPECT_TRUE(WriteButton().isEnabled());
  EXPECT_EQ(Get("OAC_checkboxReleasing").pos(), QPoint(411, 9));
  EXPECT_EQ(Get("OAC_groupboxReleasing").geometry(), QRect(327, 25, 309, 386));
  EXPECT_EQ(Get("OAC_listboxKeysReleasing").pos(), QPoint(15, 28));
  EXPECT_EQ(Get("OAC_checkboxRightWindowsKeyReleasing").pos(), QPoint(177, 351));
}

TEST_F(KeyOutputTabs, OutputAtChangeKeepsOneSideOnAndIgnoresTheSideThatIsOff) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  ShowTab(OutputAtChangePage);

  // The last ticked box stays ticked.
  Click("OAC_checkboxPushing");
  EXPECT_FALSE(Checked("OAC_checkboxPushing"));
  EXPECT_FALSE(Get<QGroupBox>("OAC_groupboxPushing").isEnabled());
  // Press is already off, so this click would turn off the last side. The box ends up ticked again
  // and its group stays enabled.
  Click("OAC_checkboxReleasing");
  EXPECT_TRUE(Checked("OAC_checkboxReleasing"));
  EXPECT_TRUE(Get<QGroupBox>("OAC_groupboxReleasing").isEnabled());
  Click("OAC_checkboxPushing");
  EXPECT_TRUE(Get<QGroupBox>("OAC_groupboxPushing").isEnabled());

  // An invalid side blocks writing only while its box is ticked.
  Click("OAC_radiobuttonOnlyModifiersPushing");
  // The form with modifiers alone needs a ticked modifier and none is, so the press side is
  // invalid.
  EXPECT_FALSE(WriteButton().isEnabled());
  Click("OAC_checkboxPushing");
  EXPECT_TRUE(WriteButton().isEnabled());
  Choose("OAC_listboxKeysReleasing", QStringLiteral("(マウスクリック) 右ボタンを押す"));
  Write();
  // 0x02 means release alone. The press side is off and is written as zeros whatever its controls
  // show; 234 is pressing the right button.
  EXPECT_EQ(Setting(), MakeRecord(ModeOutputAtChange, {0x02, 0x00, 0x00, 0x00, 234}));
}

TEST_F(KeyOutputTabs, OutputAtChangeWritesBothSides) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  ShowTab(OutputAtChangePage);
  Choose("OAC_listboxKeysPushing", QStringLiteral("(マウスクリック) 左ボタンを押す"));
  Choose("OAC_listboxKeysReleasing", QStringLiteral("(マウスクリック) 左ボタンを離す (通常は使わない)"));
  Write();
  // 0x03 turns both sides on. Mouse codes go into the key bytes like ordinary keys: 0xE8 is 232,
  // left button down, and 0xE9 is 233, left button up.
  EXPECT_EQ(Setting(), MakeRecord(ModeOutputAtChange, {0x03, 0x00, 0xE8, 0x00, 0xE9}));
}

}  // namespace
}  // namespace tredlix::testing
