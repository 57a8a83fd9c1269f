#pragma once

#include <cstdint>

#include "dialogs/SettingTab.h"
#include "dialogs/controls/RadioChoice.h"
#include "model/MouseOutputEncodings.h"

namespace tredlix {

class RateControls;

// "連続クリック": one button clicked again and again, with acceleration and repetition.
class ContinuousClickTab : public SettingTab {
  Q_OBJECT

 public:
  ContinuousClickTab();

  void LoadDecoded(PedalSetting& setting) override;
  void LoadDefault() override;
  void Write(PedalSetting& setting) const override;

 private:
  void Show(const ContinuousClickSetting& value);

  RadioChoice<std::uint8_t> button_;
  RateControls* rate_;
};

}  // namespace tredlix
