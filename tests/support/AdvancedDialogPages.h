#pragma once

// The pages of the advanced setting dialog in the order the user sees them.
namespace tredlix::testing {

inline constexpr int KeyOutputPage = 0;
inline constexpr int ClickPage = 1;
inline constexpr int PointerMovePage = 2;
inline constexpr int WheelRotationPage = 3;
inline constexpr int ModifierPlusClickPage = 4;
inline constexpr int ContinuousKeyOutputPage = 5;
inline constexpr int ContinuousClickPage = 6;
inline constexpr int OutputAtChangePage = 7;
inline constexpr int MultipleOutputPage = 8;

}  // namespace tredlix::testing
