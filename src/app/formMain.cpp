/*
 * Connects the main window's controls to the flows that do the work. The constructor builds the
 * view, the device link and the poll, gathers them with the state and prompts in parts_, then
 * connects the signals and loads the start texts. Most handlers pass parts_ on to a flow, with the
 * pedal number where one is needed, so the flows share the same state. Closing stops the poll
 * before the base class handles the event.
 */
#include "app/formMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

#include "app/DiscoveryFlow.h"
#include "app/FactoryResetFlow.h"
#include "app/MainWindowTexts.h"
#include "app/SelectionFlow.h"
#include "app/SettingDialogFlow.h"
#include "app/SettingsFileFlow.h"
#include "app/TryOutMode.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

namespace tredlix {

// The poll takes the view and the link's commands, and parts_ refers to the other members, so
// those must be constructed first. The state, prompts and log come from outside and must outlive
// the window.
formMain::formMain(ProcessState& state, UiPrompts& prompts, const DebugLog& log, std::unique_ptr<DeviceBackend> backend,
                   QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      prompts_(prompts),
      log_(log),
      view_(*this),
      link_(std::move(backend), state, log_, *this),
      poll_(*this, view_, link_.Commands()),
      parts_{view_, state_, link_, poll_, prompts_, log_, forms_} {
  Connect();
  formMain_Load();
}

formMain::~formMain() = default;

void formMain::Connect() {
  connect(&view_.FindButton(), &QPushButton::clicked, this, &formMain::buttonFind_Click);
  connect(&view_.DeviceList(), &QListWidget::itemSelectionChanged, this,
          &formMain::listboxTredlixes_SelectedIndexChanged);
  for (int pedal = 0; pedal < MaxPedals; ++pedal) {
    // The pedal number is captured by value: each connection keeps its own, where a reference
    // would point to a loop variable that is gone when the button is clicked.
    connect(&view_.Column(pedal).StandardButton(), &QPushButton::clicked, this,
            [this, pedal] { buttonSetPedalStandard_Click(pedal); });
    connect(&view_.Column(pedal).AdvancedButton(), &QPushButton::clicked, this,
            [this, pedal] { buttonSetPedalAdvanced_Click(pedal); });
  }
  MainMenu& menu = view_.Menu();
  for (int pedal = 0; pedal < MaxPedals; ++pedal) {
    // The menu offers saving and writing for all MaxPedals pedals, with the same zero-based
    // numbers as the columns.
    connect(&menu.SavePedal(pedal), &QAction::triggered, this,
            [this, pedal] { OnPedalToolStripMenuItem_Click(pedal); });
    connect(&menu.WritePedal(pedal), &QAction::triggered, this,
            [this, pedal] { SetPedalToolStripMenuItem_Click(pedal); });
  }
  connect(&menu.Exit(), &QAction::triggered, this, &formMain::ExitToolStripMenuItem_Click);
  connect(&menu.InitialSettings(), &QAction::triggered, this, &formMain::InitialSettingsToolStripMenuItem_Click);
  // The slot takes the bool that triggered sends, the action's new checked state; it decides
  // between switching try-out on and off.
  connect(&menu.TryFunctions(), &QAction::triggered, this, &formMain::TryFunctionsToolStripMenuItem_Click);
  connect(&menu.QuickStartGuide(), &QAction::triggered, this, &formMain::QuickStartGuideToolStripMenuItem_Click);
  connect(&menu.Manual(), &QAction::triggered, this, &formMain::ManualToolStripMenuItem_Click);
  connect(&menu.VersionInformation(), &QAction::triggered, this, &formMain::VersionInformationToolStripMenuItem_Click);
  // The poll owns the timer, but its ticks come through this window, which passes them back to the
  // poll.
  connect(&poll_.Timer(), &QTimer::timeout, this, &formMain::timerCheckPedal_Tick);
}

void formMain::formMain_Load() {
  log_.WriteStartBanner();
  // The state is passed in from outside, so the flags are cleared here: a new window has no
  // advanced dialogs yet.
  state_.AdvancedSettingExisting.fill(false);
  InitializeControls();
  // The start texts are set once the controls have been initialized.
  view_.FindButton().setText(texts::FindButton());
  view_.SetMessage(texts::StartGuidance());
}

void formMain::InitializeControls() { view_.InitializeControls(); }

// Asked of the link's exchange each time; the window keeps no copy of the mode that could differ.
bool formMain::TryingFunctions() { return link_.Exchange().TryingFunctions(); }

void formMain::ShowCommunicationError() { ShowWarning(prompts_, ToQString(CommunicationErrorMessage)); }

// The flags tell the forms which advanced dialogs exist; they belong to the state, not to the
// forms.
void formMain::CloseSettingForms() { forms_.CloseSettingForms(state_.AdvancedSettingExisting); }

void formMain::buttonFind_Click() { FindDevices(parts_); }

void formMain::listboxTredlixes_SelectedIndexChanged() { SelectDevice(parts_); }

void formMain::buttonSetPedalStandard_Click(int pedalNo) { SetPedalStandard(parts_, pedalNo); }

void formMain::buttonSetPedalAdvanced_Click(int pedalNo) { SetPedalAdvanced(parts_, pedalNo); }

void formMain::OnPedalToolStripMenuItem_Click(int pedalNo) { SavePedalToFile(parts_, pedalNo); }

void formMain::SetPedalToolStripMenuItem_Click(int pedalNo) { WriteFileToPedal(parts_, pedalNo); }

void formMain::InitialSettingsToolStripMenuItem_Click() { RestoreFactorySettings(parts_); }

void formMain::timerCheckPedal_Tick() { poll_.Tick(); }

void formMain::TryFunctionsToolStripMenuItem_Click(bool checked) {
  if (checked) {
    SwitchTryOutOn(parts_);
  } else {
    SwitchTryOutOff(parts_);
  }
}

void formMain::QuickStartGuideToolStripMenuItem_Click() { ShowInformation(prompts_, texts::QuickStartGuide()); }

void formMain::ManualToolStripMenuItem_Click() { ShowInformation(prompts_, texts::Manual()); }

void formMain::VersionInformationToolStripMenuItem_Click() { ShowInformation(prompts_, texts::VersionInformation()); }

// close() leads to closeEvent, so leaving by the menu stops the poll just as closing by the window
// frame does.
void formMain::ExitToolStripMenuItem_Click() { close(); }

void formMain::formMain_FormClosing() { poll_.Stop(); }

void formMain::closeEvent(QCloseEvent* event) {
  // Stopped first, so that no tick asks the device while the window closes.
  formMain_FormClosing();
  QMainWindow::closeEvent(event);
}

void formMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Applied after the base class has handled the event, and again on each move.
  view_.ApplyOuterSize();
}

void formMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The window manager's frame arrives after the window is shown.
  view_.ApplyOuterSize();
}

}  // namespace tredlix
