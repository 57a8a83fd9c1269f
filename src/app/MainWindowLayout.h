#pragma once

namespace tredlix {

// Where the main window puts things for a pedal count, in design pixels.
struct WindowLayout {
  int OuterWidth = 696;
  int ColumnsShown = 3;  // pedals 0 .. ColumnsShown-1 have visible columns
  int MessageX = 15;
  int FinderX = 440;                         // find button and device list
  int ColumnX[5] = {240, 15, 465, 15, 915};  // label, text box and standard button; advanced button 5 further

  bool operator==(const WindowLayout&) const = default;
};

// Pedal counts without a layout of their own get the three-column one.
WindowLayout LayoutForPedalCount(int numberOfPedals);

inline constexpr int AdvancedButtonIndent = 5;

namespace design {
inline constexpr int MenuBarHeight = 24;
inline constexpr int MessageY = 60;
inline constexpr int FindButtonY = 30;
inline constexpr int DeviceListY = 80;
inline constexpr int LabelY = 195;
inline constexpr int ContentsY = 230;
inline constexpr int StandardButtonY = 345;
inline constexpr int AdvancedButtonY = 390;
// The outer height is set once: below the advanced buttons.
inline constexpr int OuterHeight = AdvancedButtonY + 82;
}  // namespace design

}  // namespace tredlix
