#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include "dialogs/controls/AcceleratedRow.h"
#include "dialogs/controls/RateScale.h"
#include "dialogs/controls/RepeatGroup.h"
#include "model/RateBlock.h"

namespace tredlix {

// What the four rate pages share: the speed scale, the accelerated acceleration row and
// the repeat group, showing and taking one RateSetting.
class RateControls : public QObject {
  Q_OBJECT

 public:
  struct Design {
    QString Prefix;            // "PM_"
    const char* SpeedCaption;  // marked for translation, translated when shown
    bool SpeedInTenths = false;
    int SpeedBarY = 0;
    int AccelerationBarY = 0;
    const char* RepeatCaption;
    QRect Repeat;
  };

  RateControls(QWidget& page, const Design& design);

  void Show(const RateSetting& rate);
  RateSetting Take() const;

 private:
  RateScale* speed_;
  AcceleratedRow* acceleration_;
  RepeatGroup* repeat_;
};

}  // namespace tredlix
