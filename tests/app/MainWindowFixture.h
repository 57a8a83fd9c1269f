#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <vector>

#include "FindControl.h"
#include "ScriptedPrompts.h"
#include "SimulatedBackend.h"
#include "app/MainWindow.h"
#include "log/DebugLog.h"

namespace tredlix::testing {

// A main window on simulated devices, shown offscreen.
class MainWindowFixture : public ::testing::Test {
 protected:
  void Open(std::vector<SimulatedDeviceState> devices, DebugLog log = DebugLog());
  // One three-pedal device, found and read, whose left pedal (index 1) holds this record.
  void OpenLeftPedal(const PedalSetting& leftPedal);
  // A window over the simulated devices of a state file, which every change is written to.
  void OpenStateFile(const std::filesystem::path& file);
  PedalSetting DeviceRecord(int pedal) const {
    return bus->States().at(0).Settings.at(static_cast<std::size_t>(pedal));
  }
  // Opens the advanced dialog of each pedal and cancels it: the window keeps them.
  void KeepAdvancedDialogs(std::initializer_list<int> pedals);
  // The next poll of the device times out; the window shows the communication error.
  void FailPoll();

  template <class T>
  T& Find(const QString& name) const {
    return FindControl<T>(*window, name);
  }
  // A control of a dialog the main window opened.
  template <class T>
  static T& ControlOf(const QWidget& dialog, const char* name) {
    return FindControl<T>(dialog, name);
  }

  QPushButton& FindButton() const { return Find<QPushButton>(QStringLiteral("buttonFind")); }
  QListWidget& DeviceList() const { return Find<QListWidget>(QStringLiteral("listboxTredlixes")); }
  QTextEdit& Message() const { return Find<QTextEdit>(QStringLiteral("richtextboxMessage")); }
  QTimer& Timer() const { return Find<QTimer>(QStringLiteral("timerCheckPedal")); }
  QAction& Item(const char* name) const { return Find<QAction>(QString::fromLatin1(name)); }
  QLabel& Label(int pedal) const;
  QPlainTextEdit& Contents(int pedal) const;
  QPushButton& StandardButton(int pedal) const;
  QPushButton& AdvancedButton(int pedal) const;

  // Width and height with the frame, as far as the platform draws one.
  int OuterWidth() const { return window->frameGeometry().width(); }
  int OuterHeight() const { return window->frameGeometry().height(); }

  // Clicks the find button; scripted answers must cover what discovery shows.
  void ClickFind();
  void SelectRow(int row);
  // Commands sent to the devices since the last call, as their command codes.
  std::vector<int> TakeSentCommands();
  // The same without the pedal-state polls, which the window sends whenever a dialog's event loop
  // lets a tick of its timer through (on a slow machine, any dialog's).
  std::vector<int> TakeSentCommandsBesidesPolls();

  // The guidance texts with their line breaks as the message area shows them.
  static QString Shown(const QString& text);

  // Most of the control is painted red, as a pressed pedal's column is.
  static bool ShowsRed(QWidget& control);
  // All four controls of the pedal's column.
  bool ColumnShowsRed(int pedal) const;

  // Window without a device: pedal controls disabled and unnamed, three columns, menus off.
  void ExpectNoDevice() const;

  const WindowState& State() const { return window->State(); }

  ScriptedPrompts prompts;
  std::unique_ptr<SimulatorBus> bus;
  std::unique_ptr<RecordingTransport> transport;
  std::unique_ptr<MainWindow> window;
};

SimulatedDeviceState DeviceWithPedals(int pedals, std::uint8_t versionMajor = 2);

}  // namespace tredlix::testing
