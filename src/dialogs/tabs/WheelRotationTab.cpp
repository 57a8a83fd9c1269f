/*
 * Lets the user choose between turning the wheel forward and backward, with rate controls beside
 * the choice. Loading goes through Show, from a decoded pedal setting or the default; Write
 * collects both controls and encodes them into the setting it is given.
 */
#include "dialogs/tabs/WheelRotationTab.h"

#include "dialogs/DialogControls.h"
#include "dialogs/controls/RateControls.h"

namespace tredlix {

WheelRotationTab::WheelRotationTab()
    : SettingTab("tabpageWheelRotation"),
      direction_(*this, {{"WR_radiobuttonForward", "前方", {166, 46}, WheelDirection::Forward},
                         {"WR_radiobuttonBackward", "後方", {166, 160}, WheelDirection::Backward}}),
      rate_(new RateControls(*this, {QStringLiteral("WR_"),
                                     QStringLiteral("速度 [出力回数 / 秒]"),
                                     false,
                                     250,
                                     340,
                                     QStringLiteral("出力の繰り返し"),
                                     {337, 50, 257, 129}})) {
  // As wide as the pointer move's direction labels, so that the two read alike.
  MakeCentredLabel(*this, QStringLiteral("WR_labelDirection1"), QStringLiteral("ホイール"), {125, 86, 140, 24});
  // Starts where the line above it ends, 86 + 24 = 110, so the two read as one block.
  MakeCentredLabel(*this, QStringLiteral("WR_labelDirection2"), QStringLiteral("回転方向"), {125, 110, 140, 24});
  // Stays on, as no handler here checks the input.
  SetWriteEnabled(true);
}

void WheelRotationTab::Show(const WheelRotationSetting& value) {
  direction_.Show(value.Direction);
  rate_->Show(value.Rate);
}

void WheelRotationTab::LoadDecoded(PedalSetting& setting) { Show(DecodeWheelRotationSetting(setting)); }

void WheelRotationTab::LoadDefault() { Show(DefaultWheelRotationSetting()); }

void WheelRotationTab::Write(PedalSetting& setting) const {
  EncodeWheelRotationSetting(setting, {direction_.Take(), rate_->Take()});
}

}  // namespace tredlix
