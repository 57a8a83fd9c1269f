#pragma once

#include <QPalette>
#include <QSize>
#include <array>

#include "app/MainMenu.h"
#include "app/PedalColumn.h"
#include "model/PedalSetting.h"

class QListWidget;
class QMainWindow;
class QPushButton;
class QTextEdit;
class QWidget;

namespace tredlix {

struct WindowLayout;

// The main window's controls at their design positions, and what the window shows
// for each state: no device, a device of some pedal count, the pressed pedals.
class MainWindowView {
 public:
  explicit MainWindowView(QMainWindow& window);

  QPushButton& FindButton() const { return *findButton_; }
  QListWidget& DeviceList() const { return *deviceList_; }
  MainMenu& Menu() { return menu_; }
  QMainWindow& Window() const { return window_; }
  // After a setting dialog has closed.
  void BringToFront();
  PedalColumn& Column(int pedalNo) { return columns_.at(static_cast<std::size_t>(pedalNo)); }

  // Every pedal control, the device list and the menus as without a device, three columns.
  void ShowWithoutDevice();
  void ApplyLayout(const WindowLayout& layout);
  // Pedal names on the columns and the submenus; "-----" on the missing middle columns.
  void ShowPedalTexts(int numberOfPedals);
  void SetMessage(const QString& text);
  // Red text in try-out mode, the window text colour otherwise.
  void SetMessageAlert(bool alert);
  // The description of the setting, into the pedal's box.
  void DescribePedal(int pedalNo, const PedalSetting& setting);
  // Bit i of pressed lights up the column of pedal i.
  void ShowPressedPedals(std::uint8_t pressed);

  // Outer sizes count the frame; the frame is only known once the window is shown,
  // so the window applies its outer size again then.
  void SetOuterSize(QSize outer);
  void ApplyOuterSize();

 private:
  void SetTabOrder();

  QMainWindow& window_;
  QWidget* canvas_;
  QTextEdit* message_;
  QPushButton* findButton_;
  QListWidget* deviceList_;
  std::array<PedalColumn, MaxPedals> columns_;
  MainMenu menu_;
  QPalette messagePalette_;
  QSize outerSize_;
};

}  // namespace tredlix
