#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include "model/RepeatCount.h"

class QGroupBox;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace tredlix {

// Repeat until the pedal is released, or a set number of times; the count stays in its
// field while until-release is chosen.
class RepeatGroup : public QObject {
  Q_OBJECT

 public:
  RepeatGroup(QWidget& page, const QString& prefix, const QString& caption, QRect at);

  void Show(const RepeatCount& repeat);
  RepeatCount Take() const;

 private:
  void Change_NumberOfRepeats_Enabled();

  QGroupBox* group_;
  QRadioButton* untilRelease_;
  QRadioButton* setNumber_;
  QSpinBox* count_;
};

}  // namespace tredlix
