#pragma once

#include "dialogs/SettingTab.h"
#include "dialogs/controls/RadioChoice.h"
#include "model/MouseOutputEncodings.h"

namespace tredlix {

class RateControls;

// "ホイール回転": the wheel turned forward or backward at a speed, with acceleration and repetition.
class WheelRotationTab : public SettingTab {
  Q_OBJECT

 public:
  WheelRotationTab();

  void LoadDecoded(PedalSetting& setting) override;
  void LoadDefault() override;
  void Write(PedalSetting& setting) const override;

 private:
  void Show(const WheelRotationSetting& value);

  RadioChoice<WheelDirection> direction_;
  RateControls* rate_;
};

}  // namespace tredlix
