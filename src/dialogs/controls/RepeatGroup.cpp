/*
 * Builds a group box with two exclusive radio buttons and a count field, and converts between
 * these widgets and a RepeatCount. Show fills the widgets and Take reads them back; the count is
 * written and read in both modes, so it survives a spell of until-release. The followers, of which
 * the count field is the first, are enabled only while the set-number button is checked.
 */
#include "dialogs/controls/RepeatGroup.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include "dialogs/DialogControls.h"
#include "ui/WindowTexts.h"

namespace tredlix {

RepeatGroup::RepeatGroup(QWidget& page, const Design& design)
    : QObject(&page),
      group_(MakeGroupBox(page, design.Prefix + QStringLiteral("groupboxRepeat"), design.Caption, design.At)),
      untilRelease_(MakeRadioButton(*group_, design.Prefix + QStringLiteral("radiobuttonUntilRelease"),
                                    design.UntilReleaseCaption, design.UntilRelease)),
      setNumber_(MakeRadioButton(*group_, design.Prefix + QStringLiteral("radiobuttonSetNumber"),
                                 WindowTexts::tr("繰り返し数を設定"), design.SetNumber)),
      count_(MakeNumberField(*group_, design.Prefix + QStringLiteral("numericupdownNumberOfRepeats"), 1, 65535,
                             design.Count.topLeft())),
      followers_{count_} {
  count_->resize(design.Count.size());
  count_->setValue(1);
  MakeExclusive(*this, {untilRelease_, setNumber_});
  connect(untilRelease_, &QRadioButton::toggled, this, [this] {
    UpdateCountEnabled();
    emit Changed();
  });
  // Checked after the connection, so the toggle also brings the followers into their disabled
  // starting state.
  untilRelease_->setChecked(true);
}

void RepeatGroup::FollowCount(QWidget& control) {
  followers_.push_back(&control);
  UpdateCountEnabled();
}

void RepeatGroup::Show(const RepeatCount& repeat) {
  (repeat.UntilRelease ? untilRelease_ : setNumber_)->setChecked(true);
  count_->setValue(repeat.Number);
  // Needed when the load leaves the radio choice as it was, because toggled is emitted only on a
  // change.
  UpdateCountEnabled();
}

RepeatCount RepeatGroup::Take() const {
  return {untilRelease_->isChecked(), static_cast<std::uint16_t>(count_->value())};
}

void RepeatGroup::UpdateCountEnabled() {
  for (QWidget* control : followers_) {
    control->setEnabled(setNumber_->isChecked());
  }
}

}  // namespace tredlix
