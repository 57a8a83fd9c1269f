#pragma once

#include "dialogs/SettingTab.h"

namespace tredlix {

class ClickButtonChoice;
class ModifierBoxes;
struct ModifierPlusClickSetting;

// "モディファイアとクリック": held modifiers with a click or a double click of one button.
class ModifierPlusClickTab : public SettingTab {
  Q_OBJECT

 public:
  ModifierPlusClickTab();

  void LoadDecoded(PedalSetting& setting) override;
  void LoadDefault() override;
  void Write(PedalSetting& setting) const override;

 private:
  void Show(const ModifierPlusClickSetting& value);
  void Change_MPC_buttonWriteToTredlix_Enabled();

  ModifierBoxes* modifiers_;
  ClickButtonChoice* choice_;
};

}  // namespace tredlix
