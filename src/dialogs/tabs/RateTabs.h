#pragma once

namespace tredlix {

class SettingTab;

// The three pages of one shape: a choice of radio buttons beside the rate controls.
// "マウスポインタ移動": one of eight directions at a speed.
SettingTab* MakePointerMoveTab();
// "ホイール回転": the wheel turned forward or backward at a speed.
SettingTab* MakeWheelRotationTab();
// "連続クリック": one button clicked again and again.
SettingTab* MakeContinuousClickTab();

}  // namespace tredlix
