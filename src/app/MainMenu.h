#pragma once

#include <array>

#include "model/PedalSetting.h"

class QAction;
class QMenu;
class QMenuBar;

namespace tredlix {

namespace texts {
struct PedalTexts;
}

// The main window's menu bar and its items. Items are QActions named as the
// controls of the window they stand for; a submenu is reached through its menu action.
class MainMenu {
 public:
  explicit MainMenu(QMenuBar& menuBar);

  QAction& Exit() const { return *exit_; }
  QAction& InitialSettings() const { return *initialSettings_; }
  QAction& TryFunctions() const { return *tryFunctions_; }
  QAction& QuickStartGuide() const { return *quickStartGuide_; }
  QAction& Manual() const { return *manual_; }
  QAction& VersionInformation() const { return *versionInformation_; }
  // Read a settings file into pedal p; save pedal p to a settings file.
  QAction& WritePedal(int pedalNo) const { return *writePedal_.at(static_cast<std::size_t>(pedalNo)); }
  QAction& SavePedal(int pedalNo) const { return *savePedal_.at(static_cast<std::size_t>(pedalNo)); }
  QAction& SaveAllPedals() const { return *saveAllPedals_; }
  QAction& WriteAllPedals() const { return *writeAllPedals_; }
  QAction& CopyToAnotherFootSwitch() const { return *copyToAnotherFootSwitch_; }

  // No device: file, reset and whole-device items disabled, items 2 and 3 unnamed and disabled,
  // 4 and 5 hidden.
  void Reset();
  // Copying needs a device chosen and another listed.
  void EnableDeviceItems(bool otherDevicesListed);
  // Texts of item p+1 of both submenus.
  void ShowPedalTexts(int pedalNo, const texts::PedalTexts& pedalTexts);
  // Items 2 .. numberOfPedals enabled; 4 and 5 shown where those pedals exist.
  void EnablePedalItems(int numberOfPedals);

 private:
  QAction* exit_;
  QAction* initialSettings_;
  QAction* readSettings_;
  QAction* saveSettings_;
  QAction* saveAllPedals_;
  QAction* writeAllPedals_;
  QAction* copyToAnotherFootSwitch_;
  QAction* tryFunctions_;
  QAction* quickStartGuide_;
  QAction* manual_;
  QAction* versionInformation_;
  std::array<QAction*, MaxPedals> writePedal_{};
  std::array<QAction*, MaxPedals> savePedal_{};
};

}  // namespace tredlix
