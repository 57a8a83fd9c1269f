/*
 * Puts a speed scale, an acceleration row and a repeat group under one prefix and passes a
 * RateSetting through them in both directions. It keeps no values of its own, so Take reads the
 * controls afresh.
 */
#include "dialogs/controls/RateControls.h"

#include "ui/WindowTexts.h"

#include <QWidget>

namespace tredlix {

RateControls::RateControls(QWidget& page, const Design& design)
    : QObject(&page),
      speed_(new RateScale(page, {.Prefix = design.Prefix,
                                  .Of = RateScale::Quantity::Speed,
                                  .Caption = WindowTexts::tr(design.SpeedCaption),
                                  .BarY = design.SpeedBarY,
                                  .Tenths = design.SpeedInTenths})),
      acceleration_(new AcceleratedRow(page, design.Prefix, design.AccelerationBarY)),
      repeat_(new RepeatGroup(
          page, {.Prefix = design.Prefix, .Caption = WindowTexts::tr(design.RepeatCaption), .At = design.Repeat})) {}

void RateControls::Show(const RateSetting& rate) {
  repeat_->Show(rate.Repeat);
  speed_->Show(rate.SpeedIndex);
  acceleration_->Show(rate.Accelerated, rate.AccelerationIndex);
}

RateSetting RateControls::Take() const {
  // The values are matched by position, so this order must follow the members of RateSetting. The
  // acceleration index is included even when the box is clear.
  return {speed_->Index(), acceleration_->Accelerated(), acceleration_->AccelerationIndex(), repeat_->Take()};
}

}  // namespace tredlix
