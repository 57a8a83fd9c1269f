/*
 * Checks the rate controls on a bare page, without the dialog around them. A RateScale ties a
 * logarithmic scroll bar, a read-out and a number field to one index, where the bar position is
 * 1000 times the base 10 logarithm of the index, rounded. User moves of the bar and typed text
 * must carry over to the other controls, while a plain setValue on the bar must not. The
 * accelerated row and the repeat group are checked for keeping their values while greyed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWidget>

#include "dialogs/controls/AcceleratedRow.h"
#include "dialogs/controls/RateScale.h"
#include "dialogs/controls/RepeatGroup.h"

namespace tredlix {
namespace {

class RateScaleControl : public ::testing::Test {
 protected:
  // A pointer-move speed scale and a continuous-click speed scale on one page.
  RateScaleControl()
      : dots(new RateScale(page, {QStringLiteral("PM_"), RateScale::Quantity::Speed, QStringLiteral("速度"), 266})),
        tenths(new RateScale(page,
                             {QStringLiteral("CC_"), RateScale::Quantity::Speed, QStringLiteral("速度"), 100, true})) {}

  template <class T>
  T& Get(const char* name) {
    T* control = page.findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) {
      // A reference cannot stand for a missing control, so the name is reported first and the
      // throw then ends the test.
      ADD_FAILURE() << "no control " << name;
      throw std::runtime_error("missing control");
    }
    return *control;
  }
  QScrollBar& DotsBar() { return Get<QScrollBar>("PM_hscrollbarThousandLogSpeedIndex"); }
  QSpinBox& DotsField() { return Get<QSpinBox>("PM_numericupdownSpeedIndex"); }
  QLineEdit& DotsReadOut() { return Get<QLineEdit>("PM_textboxThousandLogSpeedIndex"); }
  QScrollBar& TenthsBar() { return Get<QScrollBar>("CC_hscrollbarThousandLogSpeedIndex"); }
  QSpinBox& TenthsField() { return Get<QSpinBox>("CC_numericupdownSpeedIndexDivided"); }

  // What a user's drag, click or key on the bar does.
  static void MoveBarTo(QScrollBar& bar, int position) { bar.setSliderPosition(position); }
  // Types into the field and finishes editing.
  static void Type(QSpinBox& field, const QString& text) {
    field.findChild<QLineEdit*>()->setText(text);
    QTest::keyClick(&field, Qt::Key_Enter);
  }

  // Must stay declared before the scales: members are built in this order, and both constructors
  // are handed the page.
  QWidget page;
  RateScale* dots;
  RateScale* tenths;
};

// Position 2001 means 10 to the power 2.001, about 100.2, so the index becomes 100. The field
// changes from 50, and that change puts the bar at 2000, the exact place of 100.
TEST_F(RateScaleControl, DraggingSnapsToTheNearestIndexOnlyWhenTheFieldChanges) {
  dots->Show(50);
  MoveBarTo(DotsBar(), 2001);
  EXPECT_EQ(DotsField().value(), 100);
  EXPECT_EQ(dots->Index(), 100);
  EXPECT_EQ(DotsBar().value(), 2000);
  EXPECT_EQ(DotsReadOut().text(), QStringLiteral("2000"));

  // The same position again still rounds to 100. The field does not change this time, so nothing
  // pulls the bar back from 2001.
  MoveBarTo(DotsBar(), 2001);
  EXPECT_EQ(DotsField().value(), 100);
  EXPECT_EQ(DotsBar().value(), 2001);
  EXPECT_EQ(DotsReadOut().text(), QStringLiteral("2001"));
}

// The pointer scale runs to index 10000, position 4000. The click scale runs to 5000 tenths, whose
// logarithm gives 3698.97 and so 3699.
TEST_F(RateScaleControl, BarsEndAtTheEndsOfTheirScales) {
  EXPECT_EQ(DotsBar().maximum(), 4000);
  EXPECT_EQ(DotsBar().pageStep(), 100);
  EXPECT_EQ(TenthsBar().maximum(), 3699);
  MoveBarTo(DotsBar(), 4000);
  EXPECT_EQ(DotsField().value(), 10000);
  MoveBarTo(DotsBar(), 0);
  EXPECT_EQ(DotsField().value(), 1);
  MoveBarTo(TenthsBar(), 3699);
  EXPECT_EQ(TenthsField().text(), QStringLiteral("500.0"));
  EXPECT_EQ(tenths->Index(), 5000);
  MoveBarTo(TenthsBar(), 0);
  EXPECT_EQ(TenthsField().text(), QStringLiteral("0.1"));
  EXPECT_EQ(tenths->Index(), 1);
}

TEST_F(RateScaleControl, TypingMovesTheBar) {
  Type(TenthsField(), QStringLiteral("0.1"));
  EXPECT_EQ(TenthsBar().value(), 0);
  EXPECT_EQ(tenths->Index(), 1);
  // The field shows tenths, so 500 is index 5000, while the same digits in the pointer field would
  // be index 500.
  Type(TenthsField(), QStringLiteral("500"));
  EXPECT_EQ(TenthsBar().value(), 3699);
  EXPECT_EQ(tenths->Index(), 5000);
  Type(DotsField(), QStringLiteral("5"));
  EXPECT_EQ(DotsBar().value(), 699);
}

// setValue moves the bar without the slider action that setSliderPosition triggers, and that
// action is what marks a move as the user's.
TEST_F(RateScaleControl, ProgrammaticBarMovesChangeNothing) {
  dots->Show(50);
  DotsBar().setValue(3000);
  EXPECT_EQ(DotsField().value(), 50);
  EXPECT_EQ(dots->Index(), 50);
}

// The field already holds 50, so setting it again signals no change. Show has to place the bar and
// the read-out itself: 1000 times log 50 is 1698.97, hence 1699.
TEST_F(RateScaleControl, ShowingTheValueTheFieldHoldsStillSetsTheBar) {
  dots->Show(50);
  DotsBar().setValue(3000);
  dots->Show(50);
  EXPECT_EQ(DotsBar().value(), 1699);
  EXPECT_EQ(DotsReadOut().text(), QStringLiteral("1699"));
}

TEST_F(RateScaleControl, EveryTenthIsHeldExactly) {
  tenths->Show(1);
  for (int index = 1; index <= 5000; ++index) {
    ASSERT_EQ(tenths->Index(), index);
    // The expected text is built from integers, 1234 giving 123.4, so no floating point rounding
    // can hide an error.
    ASSERT_EQ(TenthsField().text(), QString::number(index / 10) + QLatin1Char('.') + QString::number(index % 10));
    // At 5000 this step has no effect, as the field stops at its maximum.
    TenthsField().stepBy(1);
  }
  // The way down types the values, so parsing is checked for the same range as stepping.
  for (int index = 5000; index >= 1; --index) {
    const QString shown = QString::number(index / 10) + QLatin1Char('.') + QString::number(index % 10);
    Type(TenthsField(), shown);
    ASSERT_EQ(tenths->Index(), index) << shown.toStdString();
  }
}

TEST(AcceleratedRowControl, ClearingTheBoxGreysTheRowAndKeepsItsValues) {
  QWidget page;
  auto* row = new AcceleratedRow(page, QStringLiteral("WR_"), 340);
  row->Show(true, 1500);
  auto* box = page.findChild<QCheckBox*>(QStringLiteral("WR_checkboxAccelerated"));
  auto* bar = page.findChild<QScrollBar*>(QStringLiteral("WR_hscrollbarThousandLogAccelerationIndex"));
  ASSERT_NE(box, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(box->pos(), QPoint(55, 320));  // on the caption's row
  box->click();
  EXPECT_FALSE(row->Accelerated());
  for (const char* name : {"WR_labelAcceleration", "WR_hscrollbarThousandLogAccelerationIndex",
                           "WR_numericupdownAccelerationIndex", "WR_labelA1", "WR_labelA5"}) {
    // The bar, field and captions go grey with the box, yet the index below must still read 1500.
    EXPECT_FALSE(page.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
  }
  EXPECT_EQ(row->AccelerationIndex(), 1500);
  box->click();
  EXPECT_TRUE(bar->isEnabled());
  EXPECT_EQ(row->AccelerationIndex(), 1500);
  // 1000 times log 1500 is 3176.09, so the bar is still in step after the round trip.
  EXPECT_EQ(bar->value(), 3176);
}

TEST(RepeatGroupControl, UntilReleaseGreysTheCountAndKeepsIt) {
  QWidget page;
  auto* repeat = new RepeatGroup(page, {QStringLiteral("CC_"), QStringLiteral("出力の繰り返し"), {337, 50, 257, 129}});
  repeat->Show({false, 42});
  auto* count = page.findChild<QSpinBox*>(QStringLiteral("CC_numericupdownNumberOfRepeats"));
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(count->isEnabled());
  EXPECT_EQ(count->minimum(), 1);
  EXPECT_EQ(count->maximum(), 65535);
  page.findChild<QRadioButton*>(QStringLiteral("CC_radiobuttonUntilRelease"))->click();
  EXPECT_FALSE(count->isEnabled());
  // Take reports the greyed count along with the choice, so switching back to a set number finds
  // 42 again.
  EXPECT_EQ(repeat->Take(), (RepeatCount{true, 42}));
  page.findChild<QRadioButton*>(QStringLiteral("CC_radiobuttonSetNumber"))->click();
  EXPECT_TRUE(count->isEnabled());
  EXPECT_EQ(repeat->Take(), (RepeatCount{false, 42}));
}

}  // namespace
}  // namespace tredlix
