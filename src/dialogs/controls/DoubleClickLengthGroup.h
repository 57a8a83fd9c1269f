#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include "model/MouseOutputEncodings.h"

class QGroupBox;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace tredlix {

// "ダブルクリックの長さ": the first click's length, the second click as long as the first or
// held until release, and the interval between them. Disabled until a double click is chosen.
class DoubleClickLengthGroup {
 public:
  struct Design {
    QString Prefix;  // "C_"
    QRect Group;
    QPoint LengthOfClickLabel;
    QPoint LengthOfClickField;
    QPoint LengthOfClickUnit;
    QPoint LengthOfSecondClickLabel;
    QPoint SameAsFirst;
    QPoint UntilRelease;
    QPoint LengthOfIntervalLabel;
    QPoint LengthOfIntervalField;
    QPoint LengthOfIntervalUnit;
  };

  DoubleClickLengthGroup(QWidget& page, const Design& design);

  void Show(const DoubleClickTiming& timing);
  DoubleClickTiming Take() const;
  void SetEnabled(bool enabled);

 private:
  QGroupBox* group_;
  QSpinBox* lengthOfClick_;
  QRadioButton* sameAsFirst_;
  QRadioButton* untilRelease_;
  QSpinBox* lengthOfInterval_;
};

}  // namespace tredlix
