/*
 * Offers eight radio buttons around a two-line label for the direction of a pointer move, with
 * rate controls beside them. Both ways of loading, decoding a pedal setting or taking the default,
 * end in Show, which fills the two controls. Write reads them back and encodes the result, so the
 * page keeps no copy of the value itself.
 */
#include "dialogs/tabs/PointerMoveTab.h"

#include "dialogs/DialogControls.h"
#include "dialogs/controls/RateControls.h"

namespace tredlix {
// The trailing true sets MarkOnTheRight for the three options placed left of the labels.
PointerMoveTab::PointerMoveTab()
    : SettingTab("tabpagePointerMove"),
      direction_(*this, {{"PM_radiobuttonRight", "右", {259, 110}, PointerDirection::Right},
                         {"PM_radiobuttonUp", "上", {172, 22}, PointerDirection::Up},
                         {"PM_radiobuttonUpperRight", "右上", {240, 47}, PointerDirection::UpperRight},
                         {"PM_radiobuttonLowerRight", "右下", {240, 177}, PointerDirection::LowerRight},
                         {"PM_radiobuttonDown", "下", {172, 199}, PointerDirection::Down},
                         {"PM_radiobuttonLowerLeft", "左下", {34, 177}, PointerDirection::LowerLeft, true},
                         {"PM_radiobuttonLeft", "左", {34, 110}, PointerDirection::Left, true},
                         {"PM_radiobuttonUpperLeft", "左上", {34, 47}, PointerDirection::UpperLeft, true}}),
      rate_(new RateControls(*this, {QStringLiteral("PM_"),
                                     QStringLiteral("速度 [ドット / 秒]"),
                                     false,
                                     266,
                                     356,
                                     QStringLiteral("移動の繰り返し"),
                                     {364, 79, 257, 129}})) {
  MakeCentredLabel(*this, QStringLiteral("PM_labelDirection1"), QStringLiteral("マウスポインタ"), {107, 95, 140, 24});
  MakeCentredLabel(*this, QStringLiteral("PM_labelDirection2"), QStringLiteral("移動方向"), {107, 119, 140, 24});
  // Set once for good: no handler in this page withdraws it.
  SetWriteEnabled(true);
}

void PointerMoveTab::Show(const PointerMoveSetting& value) {
  direction_.Show(value.Direction);
  rate_->Show(value.Rate);
}

void PointerMoveTab::LoadDecoded(PedalSetting& setting) { Show(DecodePointerMoveSetting(setting)); }

void PointerMoveTab::LoadDefault() { Show(DefaultPointerMoveSetting()); }

// The braces fill the value by position, so the direction has to come before the rate.
void PointerMoveTab::Write(PedalSetting& setting) const {
  EncodePointerMoveSetting(setting, {direction_.Take(), rate_->Take()});
}

}  // namespace tredlix
