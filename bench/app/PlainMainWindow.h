#pragma once

#include <QMainWindow>
#include <memory>

namespace tredlix {

// The reference the main window is measured against: the main window's controls in their start state
// (names, places, fonts, texts, menus) from a Qt Designer form, PlainMainWindow.ui, with none
// of our classes behind them. A form sets the client size: the main window's outer 696x472 less the
// 2-pixel frame that the offscreen platform, where the benchmarks run, puts around a window.
std::unique_ptr<QMainWindow> MakePlainMainWindow();

}  // namespace tredlix
