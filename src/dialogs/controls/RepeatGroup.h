#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "model/RepeatCount.h"
#include "ui/WindowTexts.h"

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
  struct Design {
    QString Prefix;  // "PM_"
    QString Caption;
    QRect At;
    QString UntilReleaseCaption = WindowTexts::tr("ペダルを離すまで繰り返し");
    QPoint UntilRelease{20, 25};
    QPoint SetNumber{20, 55};
    QRect Count{165, 53, 80, 23};
  };

  RepeatGroup(QWidget& page, const Design& design);

  void Show(const RepeatCount& repeat);
  RepeatCount Take() const;

  QGroupBox& Group() const { return *group_; }
  // A control that is enabled and disabled together with the count.
  void FollowCount(QWidget& control);

 signals:
  // The choice between until-release and a set number changed.
  void Changed();

 private:
  void UpdateCountEnabled();

  QGroupBox* group_;
  QRadioButton* untilRelease_;
  QRadioButton* setNumber_;
  QSpinBox* count_;
  std::vector<QWidget*> followers_;
};

}  // namespace tredlix
