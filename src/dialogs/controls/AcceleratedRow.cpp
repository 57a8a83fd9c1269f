/*
 * Ties a tick box to an acceleration scale, so that the box decides whether the scale can be used.
 * A toggle of the box and a call of Show both end in UpdateScaleEnabled, and the two values are
 * read back separately.
 */
#include "dialogs/controls/AcceleratedRow.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include "dialogs/DialogControls.h"
#include "ui/WindowTexts.h"

namespace tredlix {

// The box takes its height from the scale's caption, so scale_ must stay declared before
// accelerated_ in the class.
AcceleratedRow::AcceleratedRow(QWidget& page, const QString& prefix, int barY)
    : QObject(&page),
      scale_(new RateScale(page, {.Prefix = prefix,
                                  .Of = RateScale::Quantity::Acceleration,
                                  .Caption = WindowTexts::tr("加速度"),
                                  .BarY = barY,
                                  .Tenths = false})),
      accelerated_(MakeCheckBox(page, prefix + QStringLiteral("checkboxAccelerated"), WindowTexts::tr("加速あり"),
                                {55, scale_->CaptionLabel().y()})) {
  accelerated_->setChecked(true);
  connect(accelerated_, &QCheckBox::toggled, this, &AcceleratedRow::UpdateScaleEnabled);
}

void AcceleratedRow::Show(bool accelerated, std::uint16_t accelerationIndex) {
  accelerated_->setChecked(accelerated);
  scale_->Show(accelerationIndex);
  // A box that already held the value emits no toggled signal, so the scale is brought into line
  // here as well.
  UpdateScaleEnabled();
}

bool AcceleratedRow::Accelerated() const { return accelerated_->isChecked(); }

void AcceleratedRow::UpdateScaleEnabled() { scale_->SetEnabled(accelerated_->isChecked()); }

}  // namespace tredlix
