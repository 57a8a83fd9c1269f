#pragma once

#include "dialogs/SettingTab.h"

namespace tredlix {

class KeyModifierSelector;

// "キー出力": one key, with or without held modifiers, or the modifiers alone.
class KeyOutputTab : public SettingTab {
  Q_OBJECT

 public:
  KeyOutputTab();

  void LoadDecoded(PedalSetting& setting) override;
  void LoadDefault() override;
  void Write(PedalSetting& setting) const override;

 private:
  void Change_KO_buttonWriteToTredlix_Enabled();

  KeyModifierSelector* selector_;
};

}  // namespace tredlix
