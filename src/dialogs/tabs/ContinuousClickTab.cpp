/*
 * Edits a repeated click as a mouse button plus a rate, held by two child controls. Stored and
 * default settings both go through Show into these controls, and Write encodes what they hold
 * straight into the caller's setting.
 */
#include "dialogs/tabs/ContinuousClickTab.h"

#include "dialogs/controls/RateControls.h"

namespace tredlix {

ContinuousClickTab::ContinuousClickTab()
    : SettingTab("tabpageContinuousClick"),
      button_(*this, {{"CC_radiobuttonLeftClick", "左ボタン クリック", {107, 59}, ButtonLeft},
                      {"CC_radiobuttonRightClick", "右ボタン クリック", {107, 109}, ButtonRight},
                      {"CC_radiobuttonMiddleClick", "中ボタン クリック", {107, 159}, ButtonMiddle}}),
      rate_(new RateControls(*this, {QStringLiteral("CC_"),
                                     QStringLiteral("速度 [出力回数 / 秒]"),
                                     true,
                                     250,
                                     340,
                                     QStringLiteral("出力の繰り返し"),
                                     {337, 50, 257, 129}})) {
  // Set once and not touched again: no combination of button and rate blocks writing, unlike the
  // tabs that must check their input.
  SetWriteEnabled(true);
}

void ContinuousClickTab::Show(const ContinuousClickSetting& value) {
  button_.Show(value.Button);
  rate_->Show(value.Rate);
}

void ContinuousClickTab::LoadDecoded(PedalSetting& setting) { Show(DecodeContinuousClickSetting(setting)); }

void ContinuousClickTab::LoadDefault() { Show(DefaultContinuousClickSetting()); }

void ContinuousClickTab::Write(PedalSetting& setting) const {
  EncodeContinuousClickSetting(setting, {button_.Take(), rate_->Take()});
}

}  // namespace tredlix
