/*
 * Declares the window that joins the device side (link_ and poll_) to the screen side (view_,
 * forms_ and parts_). Work enters through the slots and the three event overrides. It is also the
 * handler for failed exchanges, so the code that talks to a device reports through that interface
 * and needs to know nothing of the window.
 */
#pragma once

#include <QMainWindow>
#include <memory>

#include "app/MainWindowParts.h"
#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"
#include "app/SettingForms.h"
#include "device/DeviceBackend.h"
#include "device/DeviceLink.h"
#include "device/ExchangeFailureHandler.h"
#include "log/DebugLog.h"
#include "model/ProcessState.h"

namespace tredlix {

class UiPrompts;

// The tool's main window: finds the devices, shows the chosen device's pedals and
// runs the device commands that need no setting dialog.
class formMain : public QMainWindow, public ExchangeFailureHandler {
  Q_OBJECT

 public:
  formMain(ProcessState& state, UiPrompts& prompts, const DebugLog& log, std::unique_ptr<DeviceBackend> backend,
           QWidget* parent = nullptr);
  ~formMain() override;

  // Called by every failed exchange.
  void ShowCommunicationError() override;
  void CloseSettingForms() override;

  void InitializeControls();

  bool TryingFunctions();
  // Passes on the answer of poll_; the window keeps no flag of its own that could disagree with
  // it.
  bool TimerIsProhibited() const { return poll_.TimerIsProhibited(); }

 public slots:
  void buttonFind_Click();
  void listboxTredlixes_SelectedIndexChanged();
  void buttonSetPedalStandard_Click(int pedalNo);
  void buttonSetPedalAdvanced_Click(int pedalNo);
  void OnPedalToolStripMenuItem_Click(int pedalNo);
  void SetPedalToolStripMenuItem_Click(int pedalNo);
  void InitialSettingsToolStripMenuItem_Click();
  void timerCheckPedal_Tick();
  void TryFunctionsToolStripMenuItem_Click(bool checked);
  void QuickStartGuideToolStripMenuItem_Click();
  void ManualToolStripMenuItem_Click();
  void VersionInformationToolStripMenuItem_Click();
  void ExitToolStripMenuItem_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void formMain_Load();
  void formMain_FormClosing();
  void Connect();

  // The state and the prompts are held by reference, so both must outlive the window.
  ProcessState& state_;
  UiPrompts& prompts_;
  DebugLog log_;
  MainWindowView view_;
  // Members are built in the order declared and destroyed in reverse: link_ exists before poll_,
  // forms_ and parts_ and is still there while they are torn down. Keep that order when adding
  // members.
  DeviceLink link_;
  PedalStatePoll poll_;
  SettingForms forms_;
  MainWindowParts parts_;
};

}  // namespace tredlix
