#pragma once

#include <QObject>

#include "dialogs/controls/RateScale.h"

class QCheckBox;

namespace tredlix {

// "加速あり" with the acceleration scale, which is enabled only while the box is ticked
// and keeps its value either way.
class AcceleratedRow : public QObject {
  Q_OBJECT

 public:
  AcceleratedRow(QWidget& page, const QString& prefix, int barY);

  void Show(bool accelerated, std::uint16_t accelerationIndex);
  bool Accelerated() const;
  std::uint16_t AccelerationIndex() const { return scale_->Index(); }

 private:
  void UpdateScaleEnabled();

  RateScale* scale_;
  QCheckBox* accelerated_;
};

}  // namespace tredlix
