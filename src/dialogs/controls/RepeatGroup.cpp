#include "dialogs/controls/RepeatGroup.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include "dialogs/DialogControls.h"

namespace tredlix {

RepeatGroup::RepeatGroup(QWidget& page, const QString& prefix, const QString& caption, QRect at)
    : QObject(&page),
      group_(MakeGroupBox(page, prefix + QStringLiteral("groupboxRepeat"), caption, at)),
      untilRelease_(MakeRadioButton(*group_, prefix + QStringLiteral("radiobuttonUntilRelease"),
                                    QStringLiteral("ペダルを離すまで繰り返し"), {20, 25})),
      setNumber_(MakeRadioButton(*group_, prefix + QStringLiteral("radiobuttonSetNumber"),
                                 QStringLiteral("繰り返し数を設定"), {20, 55})),
      count_(MakeNumberField(*group_, prefix + QStringLiteral("numericupdownNumberOfRepeats"), 1, 65535, {165, 53})) {
  count_->setValue(1);
  count_->resize(80, count_->sizeHint().height());
  connect(untilRelease_, &QRadioButton::toggled, this, &RepeatGroup::Change_NumberOfRepeats_Enabled);
  untilRelease_->setChecked(true);
}

void RepeatGroup::Show(const RepeatCount& repeat) {
  (repeat.UntilRelease ? untilRelease_ : setNumber_)->setChecked(true);
  count_->setValue(repeat.Number);
  Change_NumberOfRepeats_Enabled();
}

RepeatCount RepeatGroup::Take() const {
  return {untilRelease_->isChecked(), static_cast<std::uint16_t>(count_->value())};
}

void RepeatGroup::Change_NumberOfRepeats_Enabled() { count_->setEnabled(setNumber_->isChecked()); }

}  // namespace tredlix
