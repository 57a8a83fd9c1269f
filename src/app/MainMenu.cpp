/*
 * Builds the window's three menus once and afterwards changes just the texts, enabled state and
 * visibility of the same actions, so signal connections made to them stay valid. The actions are
 * children of their menus and the menus descend from the bar, so the pointers kept here are good
 * for as long as the bar lives. Reset puts the items into the state without a device;
 * EnableDeviceItems, ShowPedalTexts and EnablePedalItems then open them up for a chosen one.
 * EnablePedalItems does not take back what an earlier device opened, so Reset has to come between
 * two devices.
 */
#include "app/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/AllPedalsTexts.h"
#include "app/MainWindowTexts.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

// A menu of the bar or a submenu; its menu action carries the item's name.
template <class Container>
QMenu& AddMenu(Container& container, const char* name, const QString& text) {
  // Adding an existing menu to a QMenuBar or QMenu does not transfer ownership, so the container
  // is made the parent here; otherwise nothing would delete the menu.
  auto* menu = new QMenu(text, &container);
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  container.addMenu(menu);
  return *menu;
}

QAction* AddItem(QMenu& menu, const QString& name, const QString& text) {
  QAction* item = menu.addAction(text);
  item->setObjectName(name);
  return item;
}

// Windows programs end with "Exit", the Linux desktops with "Quit"; the Japanese is the same.
#ifdef Q_OS_WIN
constexpr bool EndsWithExit = true;
#else
constexpr bool EndsWithExit = false;
#endif

// The second argument of tr is part of the key of the translation. Without it both calls would
// look up the same entry, and the two English words could not differ for one Japanese text.
QString ExitItemText() {
  return EndsWithExit ? WindowTexts::tr("終了(&X)", "Windows") : WindowTexts::tr("終了(&X)", "Linux and macOS");
}

// Object names count pedals from 0 while the visible texts count from 1: pedal 0 gives
// "WritePedal0ToolStripMenuItem", but its item reads "Write Settings to Pedal 1(&1)...". The digit
// after & is the item's access key.
QString PedalItemName(const char* prefix, int pedalNo) {
  return QString::fromLatin1(prefix) + QString::number(pedalNo) + QStringLiteral("ToolStripMenuItem");
}

// The first items keep these texts until a device has been chosen.
QString DesignWriteText(int pedalNo) {
  const QString k = QString::number(pedalNo + 1);
  return QStringLiteral("Write Settings to Pedal ") + k + QStringLiteral("(&") + k + QStringLiteral(")...");
}

QString DesignSaveText(int pedalNo) {
  const QString k = QString::number(pedalNo + 1);
  return QStringLiteral("Settings of Pedal ") + k + QStringLiteral("(&") + k + QStringLiteral(")...");
}

}  // namespace

MainMenu::MainMenu(QMenuBar& menuBar) {
  menuBar.setObjectName(QStringLiteral("menuStrip1"));

  QMenu& file = AddMenu(menuBar, "FileToolStripMenuItem", WindowTexts::tr("ファイル(&F)"));
  exit_ = AddItem(file, QStringLiteral("ExitToolStripMenuItem"), ExitItemText());

  QMenu& settings = AddMenu(menuBar, "SettingsToolStripMenuItem", WindowTexts::tr("設定(&S)"));
  initialSettings_ =
      AddItem(settings, QStringLiteral("InitialSettingsToolStripMenuItem"), WindowTexts::tr("工場出荷状態に戻す(&I)"));
  QMenu& read = AddMenu(settings, "ReadSettingsToolStripMenuItem", WindowTexts::tr("設定をファイルから読み出す(&R)"));
  // The submenu's own action is kept, because disabling it closes off the whole submenu without
  // touching the items inside.
  readSettings_ = read.menuAction();
  QMenu& save = AddMenu(settings, "SaveSettingsToolStripMenuItem", WindowTexts::tr("設定をファイルに保存する(&S)"));
  saveSettings_ = save.menuAction();
  for (int pedal = 0; pedal < MaxPedals; ++pedal) {
    writePedal_.at(static_cast<std::size_t>(pedal)) =
        AddItem(read, PedalItemName("WritePedal", pedal), DesignWriteText(pedal));
    savePedal_.at(static_cast<std::size_t>(pedal)) =
        AddItem(save, PedalItemName("SettingsPedal", pedal), DesignSaveText(pedal));
  }
  tryFunctions_ = AddItem(settings, QStringLiteral("TryFunctionsToolStripMenuItem"),
                          WindowTexts::tr("接続せずに機能を体験してみる(&T)"));
  // Checkable, so triggered(bool) carries the new check state, which MainWindow::SwitchTryOut
  // takes as on or off.
  tryFunctions_->setCheckable(true);
  settings.addSeparator();
  saveAllPedals_ = AddItem(settings, QStringLiteral("SaveAllPedalsMenuItem"), texts::SaveAllPedalsItem());
  writeAllPedals_ = AddItem(settings, QStringLiteral("WriteAllPedalsMenuItem"), texts::WriteAllPedalsItem());
  copyToAnotherFootSwitch_ =
      AddItem(settings, QStringLiteral("CopyToAnotherFootSwitchMenuItem"), texts::CopyToAnotherFootSwitchItem());

  QMenu& help = AddMenu(menuBar, "HelpToolStripMenuItem", WindowTexts::tr("ヘルプ(&H)"));
  quickStartGuide_ =
      AddItem(help, QStringLiteral("QuickStartGuideToolStripMenuItem"), WindowTexts::tr("クイックスタートガイド(&Q)"));
  manual_ = AddItem(help, QStringLiteral("ManualToolStripMenuItem"), WindowTexts::tr("取扱説明書(&M)"));
  versionInformation_ =
      AddItem(help, QStringLiteral("VersionInformationToolStripMenuItem"), WindowTexts::tr("バージョン情報(&A)"));
}

void MainMenu::Reset() {
  readSettings_->setEnabled(false);
  saveSettings_->setEnabled(false);
  initialSettings_->setEnabled(false);
  saveAllPedals_->setEnabled(false);
  writeAllPedals_->setEnabled(false);
  copyToAnotherFootSwitch_->setEnabled(false);
  // Index 0 is left out: its two items sit in the submenus disabled above, so they cannot be
  // chosen whatever their own state.
  for (int pedal = 1; pedal <= 2; ++pedal) {
    writePedal_.at(static_cast<std::size_t>(pedal))->setText(texts::UnnamedWriteMenuItem(pedal));
    savePedal_.at(static_cast<std::size_t>(pedal))->setText(texts::UnnamedSaveMenuItem(pedal));
    writePedal_.at(static_cast<std::size_t>(pedal))->setEnabled(false);
    savePedal_.at(static_cast<std::size_t>(pedal))->setEnabled(false);
  }
  for (int pedal = 3; pedal < MaxPedals; ++pedal) {
    writePedal_.at(static_cast<std::size_t>(pedal))->setVisible(false);
    savePedal_.at(static_cast<std::size_t>(pedal))->setVisible(false);
  }
}

void MainMenu::EnableDeviceItems(bool otherDevicesListed) {
  readSettings_->setEnabled(true);
  saveSettings_->setEnabled(true);
  initialSettings_->setEnabled(true);
  saveAllPedals_->setEnabled(true);
  writeAllPedals_->setEnabled(true);
  copyToAnotherFootSwitch_->setEnabled(otherDevicesListed);
}

// pedalNo counts from 0 and must be below MaxPedals; at() throws std::out_of_range otherwise.
void MainMenu::ShowPedalTexts(int pedalNo, const texts::PedalTexts& pedalTexts) {
  writePedal_.at(static_cast<std::size_t>(pedalNo))->setText(pedalTexts.WriteMenuItem);
  savePedal_.at(static_cast<std::size_t>(pedalNo))->setText(pedalTexts.SaveMenuItem);
}

// With numberOfPedals 4 the first loop enables indexes 1, 2 and 3 and the second shows index 3,
// while index 4 keeps the hidden state Reset gave it. A count of 0 or 1 changes nothing, and one
// above MaxPedals is cut there, so at() stays in range.
void MainMenu::EnablePedalItems(int numberOfPedals) {
  for (int pedal = 1; pedal < numberOfPedals && pedal < MaxPedals; ++pedal) {
    writePedal_.at(static_cast<std::size_t>(pedal))->setEnabled(true);
    savePedal_.at(static_cast<std::size_t>(pedal))->setEnabled(true);
  }
  for (int pedal = 3; pedal < MaxPedals; ++pedal) {
    if (pedal < numberOfPedals) {
      writePedal_.at(static_cast<std::size_t>(pedal))->setVisible(true);
      savePedal_.at(static_cast<std::size_t>(pedal))->setVisible(true);
    }
  }
}

}  // namespace tredlix
