#pragma once

#include "dialogs/ValuePage.h"
#include "model/MouseOutputEncodings.h"

namespace tredlix {

class ClickButtonChoice;
class ModifierBoxes;

// "モディファイアとクリック": held modifiers with a click or a double click of one button.
class ModifierPlusClickTab : public ValuePage<ModifierPlusClickSetting> {
  Q_OBJECT

 public:
  ModifierPlusClickTab();

 private:
  void Show(const ModifierPlusClickSetting& value) override;
  ModifierPlusClickSetting Take() const override;
  void UpdateWriteEnabled();

  ModifierBoxes* modifiers_;
  ClickButtonChoice* choice_;
};

}  // namespace tredlix
