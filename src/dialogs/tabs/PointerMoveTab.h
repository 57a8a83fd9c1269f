#pragma once

#include "dialogs/SettingTab.h"
#include "dialogs/controls/RadioChoice.h"
#include "model/MouseOutputEncodings.h"

namespace tredlix {

class RateControls;

// "マウスポインタ移動": one of eight directions at a speed, with acceleration and repetition.
class PointerMoveTab : public SettingTab {
  Q_OBJECT

 public:
  PointerMoveTab();

  void LoadDecoded(PedalSetting& setting) override;
  void LoadDefault() override;
  void Write(PedalSetting& setting) const override;

 private:
  void Show(const PointerMoveSetting& value);

  RadioChoice<PointerDirection> direction_;
  RateControls* rate_;
};

}  // namespace tredlix
