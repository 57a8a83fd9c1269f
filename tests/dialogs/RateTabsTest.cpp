/*
 * Checks the dialog's four rate pages, which are continuous key output, wheel rotation, pointer
 * move and continuous click, against the records they load and write. A test opens a record, may
 * switch to another page and work its controls, then reads the fields or writes and compares the
 * bytes. The records share a block of two-byte numbers, high byte first: repeats, speed index and
 * acceleration index. A page whose mode is not the stored one shows its defaults, which is why
 * many cases start from a plain key output record.
 */
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <functional>
#include <vector>

#include "AdvancedDialogFixture.h"
#include "AdvancedDialogPages.h"
#include "RecordBuilder.h"

namespace tredlix::testing {
namespace {

using test::MakeRecord;

// The helpers are public and const because the steps in WriteRow reach them from outside, through
// a const reference to the fixture.
class RateTabs : public AdvancedDialogFixture {
 public:
  // Sets the raw index, so on a field divided into tenths 500 shows as 50.0.
  void SetField(const char* name, int value) const { Get<QSpinBox>(name).setValue(value); }
  int Field(const char* name) const { return Get<QSpinBox>(name).value(); }
  QString FieldText(const char* name) const { return Get<QSpinBox>(name).text(); }
  int Bar(const char* name) const { return Get<QScrollBar>(name).value(); }
};

// One write case: the record to open, the page to show, the steps to play there and the record
// that Write must produce.
struct WriteRow {
  const char* Name;
  PedalSetting Stored;
  int Tab;
  std::function<void(const RateTabs&)> Play;
  PedalSetting Written;
};

TEST_F(RateTabs, WritesStoreTheRateBlock) {
  const auto none = [](const RateTabs&) {};
  const std::vector<WriteRow> rows = {
      {"continuous key output default", MakeRecord(ModeKeyOutput, {0, 40}), ContinuousKeyOutputPage, none,
       MakeRecord(ModeContinuousKeyOutput,
                  {0x00, 79, 0x00, 0x0A, 0x00, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x64})},
      {"wheel not accelerated, three times",
       MakeRecord(ModeWheelRotation, {0x01, 0x00, 0x0A, 0x27, 0x10, 0x00, 0x00, 0x03, 0x00, 0x0A, 0x00, 0x01}),
       WheelRotationPage, none,
       MakeRecord(ModeWheelRotation, {0x01, 0x00, 0x0A, 0x27, 0x10, 0x00, 0x00, 0x03, 0x00, 0x0A, 0x00, 0x01})},
      {"pointer up, acceleration 2500", MakeRecord(ModeKeyOutput, {0, 40}), PointerMovePage,
       [](const RateTabs& t) {
         // Directions are signed steps, so up is 0x00, 0xFF, or 0 and -1, and lower left further
         // down is 0xFF, 0x01.
         t.Click("PM_radiobuttonUp");
         // 2500 is 0x09C4, the last two bytes of the expected record.
         t.SetField("PM_numericupdownAccelerationIndex", 2500);
       },
       MakeRecord(ModePointerMove, {0x00, 0xFF, 0x00, 0x0A, 0x00, 0x01, 0x03, 0x00, 0x00, 0x00, 0x0A, 0x09, 0xC4})},
      {"pointer lower left, seven times, speed 1000, not accelerated", MakeRecord(ModeKeyOutput, {0, 40}),
       PointerMovePage,
       [](const RateTabs& t) {
         t.Click("PM_radiobuttonLowerLeft");
         t.Click("PM_radiobuttonSetNumber");
         t.SetField("PM_numericupdownNumberOfRepeats", 7);
         t.SetField("PM_numericupdownSpeedIndex", 1000);
         // The page starts out accelerated, so this click clears the box. The acceleration index
         // is then written as 1, not as the 500 the page shows by default.
         t.Click("PM_checkboxAccelerated");
       },
       MakeRecord(ModePointerMove, {0xFF, 0x01, 0x03, 0xE8, 0x03, 0xE8, 0x00, 0x00, 0x07, 0x03, 0xE8, 0x00, 0x01})},
      {"continuous right click at 50.0 per second", MakeRecord(ModeKeyOutput, {0, 40}), ContinuousClickPage,
       [](const RateTabs& t) {
         t.Click("CC_radiobuttonRightClick");
         // 500 tenths is 50.0 per second and is stored as 0x01, 0xF4.
         t.SetField("CC_numericupdownSpeedIndexDivided", 500);
       },
       MakeRecord(ModeContinuousClick, {0x02, 0x02, 0x0E, 0x00, 0x0A, 0x01, 0x00, 0x00, 0x01, 0xF4, 0x00, 0x64, 0x00})},
  };
  // Rows run in one test, and the trace names the row in a failure that would otherwise point at
  // the same line for them all.
  for (const WriteRow& row : rows) {
    SCOPED_TRACE(row.Name);
    Open(row.Stored);
    // Needed for the key output records, which do not bring up the page under test by themselves.
    ShowTab(row.Tab);
    row.Play(*this);
    Write();
    EXPECT_EQ(Setting(), row.Written);
  }
}

TEST_F(RateTabs, LoadShowsTheStoredValueWithBarsInStep) {
  // Wheel rotation backward at 3, not accelerated (A field 1), until release.
  Open(MakeRecord(ModeWheelRotation, {0xFF, 0x00, 0x03, 0x27, 0x10, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01}));
  EXPECT_EQ(Tabs().currentIndex(), WheelRotationPage);
  EXPECT_TRUE(Checked("WR_radiobuttonBackward"));
  EXPECT_EQ(Field("WR_numericupdownSpeedIndex"), 3);
  // 1000 times log 3 is 477.12, so the bar stands at 477.
  EXPECT_EQ(Bar("WR_hscrollbarThousandLogSpeedIndex"), 477);
  EXPECT_EQ(Get<QLineEdit>("WR_textboxThousandLogSpeedIndex").text(), QStringLiteral("477"));
  // The read-out is kept up to date although it is hidden on this page.
  EXPECT_TRUE(Get("WR_textboxThousandLogSpeedIndex").isHidden());
  EXPECT_FALSE(Checked("WR_checkboxAccelerated"));
  EXPECT_FALSE(Get("WR_hscrollbarThousandLogAccelerationIndex").isEnabled());
  EXPECT_EQ(Field("WR_numericupdownAccelerationIndex"), 1);
  EXPECT_TRUE(Checked("WR_radiobuttonUntilRelease"));
  // A stored count of 0 stands for until release and is below the field's minimum, so the greyed
  // field shows its default of 10.
  EXPECT_EQ(Field("WR_numericupdownNumberOfRepeats"), 10);
  EXPECT_FALSE(Get("WR_numericupdownNumberOfRepeats").isEnabled());
  EXPECT_TRUE(WriteButton().isEnabled());

  // The other rate tabs show their defaults, every bar in step with its field.
  EXPECT_EQ(FieldText("CKO_numericupdownSpeedIndexDivided"), QStringLiteral("1.0"));
  // 1.0 is index 10 in tenths, and log 10 is 1, hence position 1000. Likewise 100 gives 2000 and
  // 500 gives 2699.
  EXPECT_EQ(Bar("CKO_hscrollbarThousandLogSpeedIndex"), 1000);
  EXPECT_EQ(Field("CKO_numericupdownAccelerationIndex"), 100);
  EXPECT_EQ(Bar("CKO_hscrollbarThousandLogAccelerationIndex"), 2000);
  EXPECT_EQ(Chosen("CKO_listboxKeys"), QStringLiteral("(UsageID:79) →"));
  EXPECT_EQ(Field("PM_numericupdownSpeedIndex"), 10);
  EXPECT_EQ(Field("PM_numericupdownAccelerationIndex"), 500);
  EXPECT_EQ(Bar("PM_hscrollbarThousandLogAccelerationIndex"), 2699);
  EXPECT_TRUE(Checked("PM_radiobuttonRight"));
  EXPECT_TRUE(Checked("PM_checkboxAccelerated"));
  EXPECT_TRUE(Checked("CC_radiobuttonLeftClick"));
  EXPECT_EQ(FieldText("CC_numericupdownSpeedIndexDivided"), QStringLiteral("1.0"));
}

TEST_F(RateTabs, LoadCorrectsIndexesOutOfRangeInTheRecord) {
  // Continuous click with S = 6000 (above 500.0 per second) and A = 0.
  Open(MakeRecord(ModeContinuousClick, {0x04, 0x00, 0x00, 0x00, 0x0A, 0x01, 0x00, 0x05, 0x17, 0x70, 0x00, 0x00}));
  // An index out of range is replaced by the default, not moved to the nearest end: 6000 becomes
  // 10, shown as 1.0, and not 5000.
  EXPECT_EQ(FieldText("CC_numericupdownSpeedIndexDivided"), QStringLiteral("1.0"));
  EXPECT_EQ(Field("CC_numericupdownAccelerationIndex"), 500);
  EXPECT_TRUE(Checked("CC_radiobuttonMiddleClick"));
  EXPECT_TRUE(Checked("CC_radiobuttonSetNumber"));
  EXPECT_EQ(Field("CC_numericupdownNumberOfRepeats"), 5);
  // No Write has run, so the correction is made on loading. The last four bytes become 10 and 500,
  // and the rest of the record is as it was.
  EXPECT_EQ(Setting(),
            MakeRecord(ModeContinuousClick, {0x04, 0x00, 0x00, 0x00, 0x0A, 0x01, 0x00, 0x05, 0x00, 0x0A, 0x01, 0xF4}));

  // S = 5000 is the top of the scale and stays.
  Open(MakeRecord(ModeContinuousClick, {0x01, 0x00, 0x00, 0x00, 0x0A, 0x01, 0x00, 0x00, 0x13, 0x88, 0x00, 0x64}));
  EXPECT_EQ(FieldText("CC_numericupdownSpeedIndexDivided"), QStringLiteral("500.0"));
  EXPECT_EQ(Bar("CC_hscrollbarThousandLogSpeedIndex"), 3699);
}

// Asking for modifiers without checking one leaves nothing to select by, so writing is blocked
// until a modifier is checked.
TEST_F(RateTabs, ContinuousKeyOutputNeedsAValidSelector) {
  Open(MakeRecord(ModeKeyOutput, {0, 40}));
  ShowTab(ContinuousKeyOutputPage);
  EXPECT_TRUE(WriteButton().isEnabled());
  Click("CKO_radiobuttonWithModifiers");
  EXPECT_FALSE(WriteButton().isEnabled());
  Click("CKO_checkboxRightShift");
  EXPECT_TRUE(WriteButton().isEnabled());
  EXPECT_EQ(Get("CKO_radiobuttonWithModifiers").parentWidget()->objectName(), QStringLiteral("CKO_groupboxModifiers"));
  // The state of the write button belongs to the page on show. Leaving for the wheel page and back
  // must not lose the check for a modifier.
  ShowTab(WheelRotationPage);
  Click("WR_radiobuttonBackward");
  ShowTab(ContinuousKeyOutputPage);
  // This second click clears right Shift again, the sole modifier checked.
  Click("CKO_checkboxRightShift");
  EXPECT_FALSE(WriteButton().isEnabled());
  ShowTab(WheelRotationPage);  // always writable
  EXPECT_TRUE(WriteButton().isEnabled());
}

// 0xFF, 0xFF is -1 in both directions, upper left. A right-to-left layout puts a radio button's
// mark to the right of its text.
TEST_F(RateTabs, DirectionButtonsOnTheLeftCarryTheirMarkOnTheRight) {
  Open(MakeRecord(ModePointerMove, {0xFF, 0xFF}));
  EXPECT_TRUE(Checked("PM_radiobuttonUpperLeft"));
  for (const char* left : {"PM_radiobuttonUpperLeft", "PM_radiobuttonLeft", "PM_radiobuttonLowerLeft"}) {
    EXPECT_EQ(Get(left).layoutDirection(), Qt::RightToLeft) << left;
  }
  EXPECT_EQ(Get("PM_radiobuttonRight").layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(Get("PM_radiobuttonLowerLeft").pos(), QPoint(34, 177));
  EXPECT_EQ(Get("PM_hscrollbarThousandLogSpeedIndex").geometry(), QRect(15, 266, 530, 23));
  EXPECT_EQ(Get("PM_numericupdownAccelerationIndex").geometry(), QRect(557, 356, 70, 23));
  EXPECT_EQ(Get("PM_labelS5").pos(), QPoint(506, 296));
  EXPECT_EQ(Get("PM_groupboxRepeat").geometry(), QRect(364, 79, 257, 129));
  // A direction clears neither the repeat choice nor is cleared by it.
  Click("PM_radiobuttonSetNumber");
  EXPECT_TRUE(Checked("PM_radiobuttonUpperLeft"));
  Click("PM_radiobuttonDown");
  EXPECT_TRUE(Checked("PM_radiobuttonSetNumber"));
}

}  // namespace
}  // namespace tredlix::testing
