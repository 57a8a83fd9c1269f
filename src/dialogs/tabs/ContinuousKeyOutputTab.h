#pragma once

#include "dialogs/SettingTab.h"

namespace tredlix {

class KeyModifierSelector;
class RateControls;

// "連続キー出力": one key with its modifiers sent again and again, with acceleration and repetition.
class ContinuousKeyOutputTab : public SettingTab {
  Q_OBJECT

 public:
  ContinuousKeyOutputTab();

  void LoadDecoded(PedalSetting& setting) override;
  void LoadDefault() override;
  void Write(PedalSetting& setting) const override;

 private:
  void Show(const struct ContinuousKeyOutputSetting& value);
  void Change_CKO_buttonWriteToTredlix_Enabled();

  KeyModifierSelector* selector_;
  RateControls* rate_;
};

}  // namespace tredlix
