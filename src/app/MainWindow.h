#pragma once

#include <QMainWindow>
#include <memory>

#include "app/MainWindowParts.h"
#include "app/MainWindowView.h"
#include "app/OpenPromptCount.h"
#include "app/PedalStatePoll.h"
#include "app/PluggedDeviceDiscovery.h"
#include "app/SettingForms.h"
#include "app/WindowDevice.h"
#include "app/WindowState.h"
#include "device/DeviceBackend.h"
#include "log/DebugLog.h"

namespace tredlix {

class UiPrompts;

// The tool's main window: finds the devices, shows the chosen device's pedals and
// runs the device commands that need no setting dialog. Its controls lead straight to
// the flows that carry each command out.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(UiPrompts& prompts, const DebugLog& log, std::unique_ptr<DeviceBackend> backend,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  const WindowState& State() const { return state_; }
  const WindowDevice& Device() const { return device_; }
  bool PollPaused() const { return poll_.Paused(); }
  // One tick of the pressed-pedal poll, as its timer runs it.
  void PollPressedPedals() { poll_.Tick(); }
  // Pedals may have been plugged in or out: the window looks for them once it waits for the user.
  void NoticeDeviceChange() { pluggedDevices_.DevicesChanged(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The poll runs while somebody can see the window, or one of its setting dialogs.
  void UpdatePollSeen();
  void ConnectControls();
  void ShowStartState();
  void SwitchTryOut(bool on);
  // Every failed exchange: the user is told, and the setting dialogs close.
  void AnswerExchangeFailure();

  WindowState state_;
  OpenPromptCount prompts_;
  DebugLog log_;
  MainWindowView view_;
  WindowDevice device_;
  PedalStatePoll poll_;
  SettingForms forms_;
  MainWindowParts parts_;
  PluggedDeviceDiscovery pluggedDevices_;
  bool exposeWatched_ = false;
};

}  // namespace tredlix
