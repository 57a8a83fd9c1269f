#include "dialogs/tabs/ModifierPlusClickTab.h"

#include "dialogs/controls/ClickButtonChoice.h"
#include "dialogs/controls/ModifierBoxes.h"
#include "model/MouseOutputEncodings.h"

namespace tredlix {
namespace {

const ClickButtonChoice::Design Buttons{
    51,
    {{{"MPC_radiobuttonLeftClick", "モディファイア + 左ボタン クリック", 181},
      {"MPC_radiobuttonRightClick", "モディファイア + 右ボタン クリック", 211},
      {"MPC_radiobuttonMiddleClick", "モディファイア + 中ボタン クリック", 241}}},
    {{{"MPC_radiobuttonLeftDoubleClick", "モディファイア + (左ボタン) ダブルクリック", 271},
      {"MPC_radiobuttonRightDoubleClick", "モディファイア + 右ボタン ダブルクリック", 301},
      {"MPC_radiobuttonMiddleDoubleClick", "モディファイア + 中ボタン ダブルクリック", 331}}},
    {QStringLiteral("MPC_"),
     {319, 231, 308, 152},
     {15, 23},
     {17, 39},
     {93, 44},
     {158, 23},
     {158, 45},
     {158, 68},
     {22, 95},
     {17, 111},
     {93, 116}}};

}  // namespace

ModifierPlusClickTab::ModifierPlusClickTab()
    : SettingTab("tabpageModifierPlusClick"),
      modifiers_(new ModifierBoxes(*this, {QStringLiteral("MPC_"), {}, 160, 384, {45, 70, 95, 120}})),
      choice_(new ClickButtonChoice(*this, Buttons)) {
  connect(modifiers_, &ModifierBoxes::Changed, this, &ModifierPlusClickTab::Change_MPC_buttonWriteToTredlix_Enabled);
  Change_MPC_buttonWriteToTredlix_Enabled();
}

void ModifierPlusClickTab::Show(const ModifierPlusClickSetting& value) {
  modifiers_->SetValue(value.Modifiers);
  choice_->Show({value.Button, value.DoubleClick, value.Timing});
  Change_MPC_buttonWriteToTredlix_Enabled();
}

void ModifierPlusClickTab::LoadDecoded(PedalSetting& setting) { Show(DecodeModifierPlusClickSetting(setting)); }

void ModifierPlusClickTab::LoadDefault() { Show(DefaultModifierPlusClickSetting()); }

void ModifierPlusClickTab::Write(PedalSetting& setting) const {
  const ClickButtonChoice::Choice choice = choice_->Take();
  EncodeModifierPlusClickSetting(setting, {modifiers_->Value(), choice.Button, choice.DoubleClick, choice.Timing});
}

void ModifierPlusClickTab::Change_MPC_buttonWriteToTredlix_Enabled() { SetWriteEnabled(modifiers_->AnyTicked()); }

}  // namespace tredlix
