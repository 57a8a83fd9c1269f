/*
 * Lays out a group box with two length fields and a pair of radio buttons, and converts between
 * them and a DoubleClickTiming. The group starts disabled; its owner switches it with SetEnabled,
 * which leaves the values alone, so Show and Take work in either state.
 */
#include "dialogs/controls/DoubleClickLengthGroup.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

#include "dialogs/DialogControls.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

// The limits of both length fields. A spin box clamps what it is given, so a timing with length 0
// is shown as 1 and taken back as 1.
constexpr int ShortestLength = 1;
constexpr int LongestLength = 255;
// What both fields hold until Show sets them.
constexpr int DesignLength = 15;

// A length field in milliseconds, reaching to just before its unit label.
QSpinBox* MakeLengthField(QGroupBox& group, const QString& name, QPoint at, QPoint unit) {
  QSpinBox* field = MakeNumberField(group, name, ShortestLength, LongestLength, at);
  field->setValue(DesignLength);
  // With the field at x 100 and its unit at x 160 the width becomes 56, which leaves a gap of 4
  // pixels.
  field->resize(unit.x() - at.x() - 4, field->sizeHint().height());
  return field;
}

}  // namespace

DoubleClickLengthGroup::DoubleClickLengthGroup(QWidget& page, const Design& design)
    : group_(MakeGroupBox(page, design.Prefix + QStringLiteral("groupboxLengthOfDoubleClick"),
                          WindowTexts::tr("ダブルクリックの長さ"), design.Group)) {
  // With the prefix "C_", name("labelLengthOfClick") gives "C_labelLengthOfClick".
  const auto name = [&design](const char* control) { return design.Prefix + QString::fromLatin1(control); };
  MakeLabel(*group_, name("labelLengthOfClick"), WindowTexts::tr("１番目のクリックの長さ"), design.LengthOfClickLabel);
  lengthOfClick_ =
      MakeLengthField(*group_, name("numericupdownLengthOfClick"), design.LengthOfClickField, design.LengthOfClickUnit);
  MakeLabel(*group_, name("labelLengthOfClickUnit"), WindowTexts::tr("[ミリ秒]"), design.LengthOfClickUnit);
  MakeLabel(*group_, name("labelLengthOfSecondClick"), WindowTexts::tr("２番目のクリックの長さ"),
            design.LengthOfSecondClickLabel);
  sameAsFirst_ = MakeRadioButton(*group_, name("radiobuttonSameAsFirst"), WindowTexts::tr("１番目のクリックと同じ"),
                                 design.SameAsFirst);
  untilRelease_ = MakeRadioButton(*group_, name("radiobuttonUntilRelease"), WindowTexts::tr("ペダルを離すまで"),
                                  design.UntilRelease);
  MakeLabel(*group_, name("labelLengthOfInterval"), WindowTexts::tr("クリックの間の長さ"),
            design.LengthOfIntervalLabel);
  lengthOfInterval_ = MakeLengthField(*group_, name("numericupdownLengthOfInterval"), design.LengthOfIntervalField,
                                      design.LengthOfIntervalUnit);
  MakeLabel(*group_, name("labelLengthOfIntervalUnit"), WindowTexts::tr("[ミリ秒]"), design.LengthOfIntervalUnit);
  sameAsFirst_->setChecked(true);
  // Disabling a group box disables the controls inside it, so SetEnabled needs to touch nothing
  // but the box.
  group_->setEnabled(false);
}

void DoubleClickLengthGroup::Show(const DoubleClickTiming& timing) {
  lengthOfClick_->setValue(timing.LengthOfClick);
  (timing.UntilRelease ? untilRelease_ : sameAsFirst_)->setChecked(true);
  lengthOfInterval_->setValue(timing.LengthOfInterval);
}

// The casts lose nothing, because the fields end at 255. The untilRelease_ radio alone decides the
// flag; sameAsFirst_ stands for false.
DoubleClickTiming DoubleClickLengthGroup::Take() const {
  return {static_cast<std::uint8_t>(lengthOfClick_->value()), untilRelease_->isChecked(),
          static_cast<std::uint8_t>(lengthOfInterval_->value())};
}

void DoubleClickLengthGroup::SetEnabled(bool enabled) { group_->setEnabled(enabled); }

}  // namespace tredlix
