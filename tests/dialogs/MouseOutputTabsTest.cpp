/*
 * Checks the click page and the modifier plus click page, including the timing of double clicks.
 * Stored bytes are loaded into the widgets and checked, then clicks and values are written back
 * and compared with the expected record. The click page has two sets of controls for the same
 * buttons, radio buttons for one click and boxes for several at once, and the tests follow the
 * change between them.
 */
#include <QGroupBox>
#include <QSpinBox>
#include <vector>

#include "AdvancedDialogFixture.h"
#include "AdvancedDialogPages.h"
#include "RecordBuilder.h"

namespace tredlix::testing {
namespace {

using test::MakeRecord;

class MouseOutputTabs : public AdvancedDialogFixture {
 protected:
  // isHidden() reports an explicit hide and so works on a dialog that was not shown. isVisible()
  // would be false for every control there.
  bool Hidden(const char* name) const { return Get(name).isHidden(); }
  bool Enabled(const char* name) const { return Get(name).isEnabled(); }
  int Value(const char* name) const { return Get<QSpinBox>(name).value(); }
  void SetValue(const char* name, int value) const { Get<QSpinBox>(name).setValue(value); }
};

TEST_F(MouseOutputTabs, StoredSimultaneousClickShowsTheBoxesInPlaceOfTheButtons) {
  // The button byte is a sum of 1 for left, 2 for right and 4 for middle. 6 is therefore right
  // plus middle, more than one button, and needs the boxes.
  Open(MakeRecord(ModeClick, {6}));
  EXPECT_EQ(Tabs().currentIndex(), ClickPage);
  EXPECT_TRUE(Checked("C_checkboxSimultaneousMultipleButtonClicks"));
  EXPECT_FALSE(Checked("C_checkboxLeftClick"));
  EXPECT_TRUE(Checked("C_checkboxRightClick"));
  EXPECT_TRUE(Checked("C_checkboxMiddleClick"));
  for (const char* click : {"C_radiobuttonLeftClick", "C_radiobuttonRightClick", "C_radiobuttonMiddleClick"}) {
    EXPECT_TRUE(Hidden(click)) << click;
  }
  EXPECT_FALSE(Hidden("C_checkboxRightClick"));
  EXPECT_FALSE(Enabled("C_radiobuttonLeftDoubleClick"));
  EXPECT_TRUE(WriteButton().isEnabled());
  EXPECT_EQ(Get("C_checkboxRightClick").pos(), QPoint(56, 94));
  EXPECT_EQ(Get("C_radiobuttonRightClick").pos(), QPoint(56, 93));

  // Leaving the simultaneous form does not carry the ticked boxes over: left click becomes the
  // choice, though it was not among them. One radio button is then set, so the page stays valid.
  Click("C_checkboxSimultaneousMultipleButtonClicks");
  EXPECT_FALSE(Hidden("C_radiobuttonLeftClick"));
  EXPECT_TRUE(Checked("C_radiobuttonLeftClick"));
  EXPECT_TRUE(Hidden("C_checkboxRightClick"));
  EXPECT_TRUE(Enabled("C_radiobuttonLeftDoubleClick"));
  EXPECT_TRUE(WriteButton().isEnabled());
}

TEST_F(MouseOutputTabs, SimultaneousClickNeedsTwoButtons) {
  Open(MakeRecord(ModeClick, {1}));
  // The stored left click is not copied to the boxes, which start unticked. Hence the click on the
  // left box below ticks it, and left plus middle gives 1 + 4 = 5.
  Click("C_checkboxSimultaneousMultipleButtonClicks");
  EXPECT_FALSE(WriteButton().isEnabled());
  Click("C_checkboxLeftClick");
  EXPECT_FALSE(WriteButton().isEnabled());
  Click("C_checkboxMiddleClick");
  EXPECT_TRUE(WriteButton().isEnabled());
  Write();
  EXPECT_EQ(Setting(), MakeRecord(ModeClick, {5}));
}

TEST_F(MouseOutputTabs, LengthGroupFollowsTheDoubleClickButtonsAndKeepsItsValues) {
  // The bytes are button, click length, 1 for "until release", and interval.
  Open(MakeRecord(ModeDoubleClick, {2, 30, 1, 40}));
  EXPECT_EQ(Tabs().currentIndex(), ClickPage);
  EXPECT_TRUE(Checked("C_radiobuttonRightDoubleClick"));
  EXPECT_TRUE(Enabled("C_groupboxLengthOfDoubleClick"));
  EXPECT_EQ(Value("C_numericupdownLengthOfClick"), 30);
  EXPECT_TRUE(Checked("C_radiobuttonUntilRelease"));
  EXPECT_EQ(Value("C_numericupdownLengthOfInterval"), 40);

  Click("C_radiobuttonMiddleClick");
  EXPECT_TRUE(Checked("C_radiobuttonMiddleClick"));
  EXPECT_FALSE(Checked("C_radiobuttonRightDoubleClick"));
  EXPECT_FALSE(Enabled("C_groupboxLengthOfDoubleClick"));
  Click("C_radiobuttonLeftDoubleClick");
  EXPECT_TRUE(Enabled("C_groupboxLengthOfDoubleClick"));
  EXPECT_EQ(Value("C_numericupdownLengthOfClick"), 30);

  // The simultaneous box greys the double clicks but leaves the length group alone.
  Click("C_checkboxSimultaneousMultipleButtonClicks");
  // The left double click stays selected while greyed, and the length group follows that
  // selection, not whether the button can be used.
  EXPECT_FALSE(Enabled("C_radiobuttonLeftDoubleClick"));
  EXPECT_TRUE(Enabled("C_groupboxLengthOfDoubleClick"));
  Click("C_checkboxLeftClick");
  Click("C_checkboxRightClick");
  Write();
  // Left plus right is 1 + 2 = 3, stored under the mode of a plain click. The timing 30, 1, 40
  // remains in the bytes behind it.
  EXPECT_EQ(Setting(), MakeRecord(ModeClick, {3, 30, 1, 40}));
}

TEST_F(MouseOutputTabs, DoubleClickWritesItsTiming) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}, 0x99));
  ShowTab(ClickPage);
  Click("C_radiobuttonMiddleDoubleClick");
  // 255 and 1 are the two ends of the allowed range, so both must reach the record unchanged.
  SetValue("C_numericupdownLengthOfClick", 255);
  SetValue("C_numericupdownLengthOfInterval", 1);
  Write();
  PedalSetting expected = MakeRecord(ModeDoubleClick, {4, 255, 0, 1}, 0x99);
  EXPECT_EQ(Setting(), expected);
}

// A spin box clamps without complaint: 0 becomes 1 and 300 becomes 255. A length therefore fits
// its one byte and is not zero.
TEST_F(MouseOutputTabs, LengthFieldsStayWithinTheirRange) {
  Open(MakeRecord(ModeDoubleClick, {1, 15, 0, 15}));
  for (const char* field : {"C_numericupdownLengthOfClick", "C_numericupdownLengthOfInterval",
                            "MPC_numericupdownLengthOfClick", "MPC_numericupdownLengthOfInterval"}) {
    SetValue(field, 0);
    EXPECT_EQ(Value(field), 1) << field;
    SetValue(field, 300);
    EXPECT_EQ(Value(field), 255) << field;
  }
}

TEST_F(MouseOutputTabs, ModifierPlusClickNeedsAModifier) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  ShowTab(ModifierPlusClickPage);
  EXPECT_FALSE(WriteButton().isEnabled());
  Click("MPC_checkboxLeftShift");
  EXPECT_TRUE(WriteButton().isEnabled());
  Click("MPC_checkboxLeftShift");
  EXPECT_FALSE(WriteButton().isEnabled());
  EXPECT_EQ(Get("MPC_checkboxLeftShift").pos(), QPoint(160, 70));
  EXPECT_EQ(Get("MPC_checkboxRightWindowsKey").pos(), QPoint(384, 120));
  EXPECT_EQ(Get("MPC_radiobuttonMiddleDoubleClick").pos(), QPoint(51, 331));
  EXPECT_EQ(Get("MPC_groupboxLengthOfDoubleClick").geometry(), QRect(319, 231, 308, 152));
  // The default is a single click, for which the lengths have no use.
  EXPECT_FALSE(Enabled("MPC_groupboxLengthOfDoubleClick"));
}

TEST_F(MouseOutputTabs, ModifierPlusClickRoundTrips) {
  struct Row {
    const char* Name;
    PedalSetting Stored;
    const char* Button;
  };
  const std::vector<Row> rows = {
      {"click", MakeRecord(ModeModifierClick, {0x05, 2}, 0x44), "MPC_radiobuttonRightClick"},
      {"double click", MakeRecord(ModeModifierDoubleClick, {0x80, 4, 0x44, 20, 1, 30}, 0x44),
       "MPC_radiobuttonMiddleDoubleClick"},
  };
  // Opening and writing without an edit must give back the same record, including the bytes the
  // mode does not use. In the double click row that covers byte 2, which lies between the button
  // and the timing.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    Open(row.Stored);
    EXPECT_EQ(Tabs().currentIndex(), ModifierPlusClickPage);
    EXPECT_TRUE(Checked(row.Button));
    EXPECT_TRUE(WriteButton().isEnabled());
    Write();
    EXPECT_EQ(Setting(), row.Stored);
  }
  // These checks look at the dialog left open by the last row, so the double click has to stay
  // last in the table.
  EXPECT_TRUE(Checked("MPC_checkboxRightWindowsKey"));
  EXPECT_EQ(Value("MPC_numericupdownLengthOfClick"), 20);
  EXPECT_TRUE(Checked("MPC_radiobuttonUntilRelease"));
  EXPECT_TRUE(Enabled("MPC_groupboxLengthOfDoubleClick"));
}

}  // namespace
}  // namespace tredlix::testing
