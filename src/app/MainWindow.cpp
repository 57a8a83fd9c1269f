/*
 * Wires the controls to free flow functions and keeps the pressed-pedal poll informed of whether
 * anybody can see its result. A click or menu choice passes parts_, a bundle of references to the
 * window's members, to a flow, which does the work on the shared view, state and device. Window
 * events go another way: show, hide, state change and expose each end in UpdatePollSeen, which
 * recomputes visibility from scratch, so their order does not matter.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

#include "app/AllPedalsSaveFlow.h"
#include "app/AllPedalsWriteFlow.h"
#include "app/DiscoveryFlow.h"
#include "app/FactoryResetFlow.h"
#include "app/MainWindowTexts.h"
#include "app/SelectionFlow.h"
#include "app/SettingDialogFlow.h"
#include "app/SettingsFileFlow.h"
#include "app/TryOutMode.h"
#include "ui/UiPrompts.h"

namespace tredlix {

// Members are initialised in the order the class declares them, and parts_ binds references to
// those before it. The callbacks given to prompts_ and device_ use pluggedDevices_ and forms_,
// which are built later, so neither callback may run during construction. parts_ receives the
// wrapper prompts_, not the caller's prompts, so that the flows' prompts pass through it.
MainWindow::MainWindow(UiPrompts& prompts, const DebugLog& log, std::unique_ptr<DeviceBackend> backend, QWidget* parent)
    : QMainWindow(parent),
      prompts_(prompts, [this] { pluggedDevices_.WindowMayBeWaiting(); }),
      log_(log),
      view_(*this),
      device_(std::move(backend), log_, [this] { AnswerExchangeFailure(); }),
      poll_(*this, view_, device_),
      parts_{view_, state_, device_, poll_, prompts_, log_, forms_},
      pluggedDevices_(*this, parts_, prompts_) {
  ConnectControls();
  ShowStartState();
}

MainWindow::~MainWindow() = default;

// Runs once, for all MaxPedals columns; pedals a device lacks are kept from the user by hiding or
// disabling their controls, not by disconnecting them.
void MainWindow::ConnectControls() {
  connect(&view_.FindButton(), &QPushButton::clicked, this,
          [this] { FindDevices(parts_, DiscoveryTrigger::FindButton); });
  // The signal carries no item and is also emitted when the selection is cleared.
  connect(&view_.DeviceList(), &QListWidget::itemSelectionChanged, this, [this] { SelectDevice(parts_); });
  MainMenu& menu = view_.Menu();
  for (int pedal = 0; pedal < MaxPedals; ++pedal) {
    connect(&view_.Column(pedal).StandardButton(), &QPushButton::clicked, this,
            [this, pedal] { SetPedalStandard(parts_, pedal); });
    connect(&view_.Column(pedal).AdvancedButton(), &QPushButton::clicked, this,
            [this, pedal] { SetPedalAdvanced(parts_, pedal); });
    connect(&menu.SavePedal(pedal), &QAction::triggered, this, [this, pedal] { SavePedalToFile(parts_, pedal); });
    connect(&menu.WritePedal(pedal), &QAction::triggered, this, [this, pedal] { WriteFileToPedal(parts_, pedal); });
  }
  connect(&menu.Exit(), &QAction::triggered, this, &MainWindow::close);
  connect(&menu.InitialSettings(), &QAction::triggered, this, [this] { RestoreFactorySettings(parts_); });
  connect(&menu.SaveAllPedals(), &QAction::triggered, this, [this] { SaveAllPedals(parts_); });
  connect(&menu.WriteAllPedals(), &QAction::triggered, this, [this] { WriteAllPedalsFromFolder(parts_); });
  connect(&menu.CopyToAnotherFootSwitch(), &QAction::triggered, this, [this] { CopyToAnotherFootSwitch(parts_); });
  connect(&menu.TryFunctions(), &QAction::triggered, this, &MainWindow::SwitchTryOut);
  connect(&menu.QuickStartGuide(), &QAction::triggered, this,
          [this] { ShowInformation(prompts_, texts::QuickStartGuide()); });
  connect(&menu.Manual(), &QAction::triggered, this, [this] { ShowInformation(prompts_, texts::Manual()); });
  connect(&menu.VersionInformation(), &QAction::triggered, this,
          [this] { ShowInformation(prompts_, texts::VersionInformation()); });
  connect(&poll_.Timer(), &QTimer::timeout, this, &MainWindow::PollPressedPedals);
}

void MainWindow::ShowStartState() {
  log_.WriteStartBanner();
  view_.ShowWithoutDevice();
  view_.FindButton().setText(texts::FindButton());
  view_.SetMessage(texts::StartGuidance());
}

// The warning comes first, then the dialogs close; AdvancedDialogKept is read after the warning
// returns.
void MainWindow::AnswerExchangeFailure() {
  ShowWarning(prompts_, texts::CommunicationError());
  forms_.CloseOpenDialogs(state_.AdvancedDialogKept);
}

// Plugged devices are looked at again after the switch back, once SwitchTryOutOff has finished.
void MainWindow::SwitchTryOut(bool on) {
  if (on) {
    SwitchTryOutOn(parts_);
  } else {
    SwitchTryOutOff(parts_);
    pluggedDevices_.WindowMayBeWaiting();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  poll_.Stop();
  QMainWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  view_.ApplyOuterSize();
  // The native window handle does not exist before the window is first created, so the filter
  // cannot be installed in the constructor. The flag keeps later shows from installing it again.
  if (QWindow* handle = windowHandle(); handle != nullptr && !exposeWatched_) {
    handle->installEventFilter(this);  // a window covered or on another desktop is not exposed
    exposeWatched_ = true;
  }
  UpdatePollSeen();
}

void MainWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  UpdatePollSeen();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    UpdatePollSeen();
  }
}

// Expose events go to the QWindow and not to this widget, hence the filter. The event is passed on
// to the base class, so it is watched but not swallowed.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose) {
    UpdatePollSeen();
  }
  return QMainWindow::eventFilter(watched, event);
}

// A missing handle counts as exposed, leaving the decision to the other two tests. With the main
// window minimised and a setting dialog on screen the result is still true, and the poll goes on.
void MainWindow::UpdatePollSeen() {
  const QWindow* handle = windowHandle();
  const bool exposed = handle == nullptr || handle->isExposed();
  poll_.SetSeen((isVisible() && !isMinimized() && exposed) || forms_.AnyOnScreen());
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The window manager's frame arrives after the window is shown.
  view_.ApplyOuterSize();
}

}  // namespace tredlix
