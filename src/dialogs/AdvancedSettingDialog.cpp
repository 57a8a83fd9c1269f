#include "dialogs/AdvancedSettingDialog.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "dialogs/DialogControls.h"
#include "dialogs/SettingTab.h"
#include "dialogs/tabs/ClickTab.h"
#include "dialogs/tabs/ContinuousClickTab.h"
#include "dialogs/tabs/ContinuousKeyOutputTab.h"
#include "dialogs/tabs/KeyOutputTab.h"
#include "dialogs/tabs/ModifierPlusClickTab.h"
#include "dialogs/tabs/MultipleOutputTab.h"
#include "dialogs/tabs/OutputAtChangeTab.h"
#include "dialogs/tabs/PointerMoveTab.h"
#include "dialogs/tabs/WheelRotationTab.h"
#include "log/DebugLog.h"
#include "model/PedalDescription.h"
#include "model/ProcessState.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

namespace tredlix {
namespace {

// In the order of the pages.
constexpr std::array<const char*, formAdvancedSettingC::TabCount> Captions = {
    "キー出力",     "クリック",     "マウスポインタ移動", "ホイール回転",    "モディファイアとクリック",
    "連続キー出力", "連続クリック", "変化時に出力",       "複数（同時）出力"};

// The tab of each mode 0..10.
constexpr std::array<int, HighestOutputMode + 1> TabOfModes = {0, 1, 1, 4, 4, 5, 2, 3, 6, 8, 7};

std::array<SettingTab*, formAdvancedSettingC::TabCount> MakeTabs(UiPrompts& prompts) {
  return {new KeyOutputTab,
          new ClickTab,
          new PointerMoveTab,
          new WheelRotationTab,
          new ModifierPlusClickTab,
          new ContinuousKeyOutputTab,
          new ContinuousClickTab,
          new OutputAtChangeTab,
          new MultipleOutputTab(prompts)};
}

}  // namespace

formAdvancedSettingC::formAdvancedSettingC(DialogContext context, QWidget* parent)
    : SettingDialog(context, parent),
      tabcontrolOutputMode(new QTabWidget(this)),
      tabs_(MakeTabs(context.Prompts)),
      buttonWriteToTredlix(MakeDialogButton(*this, "buttonWriteToTredlix", QStringLiteral("フットスイッチに書き込む"))),
      buttonCancel(MakeDialogButton(*this, "buttonCancel", QStringLiteral("キャンセル"))) {
  setObjectName(QStringLiteral("formAdvancedSettingC"));
  setFixedSize(680, 520);
  tabcontrolOutputMode->setObjectName(QStringLiteral("tabcontrolOutputMode"));
  PlaceControl(*tabcontrolOutputMode, 15, 15, 650, 440);
  for (std::size_t index = 0; index < Captions.size(); ++index) {
    connect(tabs_[index], &SettingTab::WriteEnabledChanged, this,
            &formAdvancedSettingC::Change_buttonWriteToTredlix_Enabled);
    tabcontrolOutputMode->addTab(tabs_[index], QString::fromUtf8(Captions[index]));
  }
  PlaceControl(*buttonWriteToTredlix, 125, 470, 200, 35);
  PlaceControl(*buttonCancel, 455, 470, 100, 35);

  connect(tabcontrolOutputMode, &QTabWidget::currentChanged, this,
          &formAdvancedSettingC::Change_buttonWriteToTredlix_Enabled);
  connect(buttonWriteToTredlix, &QPushButton::clicked, this, &formAdvancedSettingC::buttonWriteToTredlix_Click);
  connect(buttonCancel, &QPushButton::clicked, this, &formAdvancedSettingC::buttonCancel_Click);
  Change_buttonWriteToTredlix_Enabled();
}

std::optional<int> formAdvancedSettingC::TabOfMode(std::uint8_t OutputMode) {
  if (OutputMode > HighestOutputMode) {
    return std::nullopt;
  }
  return TabOfModes[OutputMode];
}

bool formAdvancedSettingC::LoadContents() { return formAdvancedSettingC_Load(); }

bool formAdvancedSettingC::formAdvancedSettingC_Load() {
  ProcessState& state = context_.State;
  bool& existing = state.AdvancedSettingExisting.at(static_cast<std::size_t>(state.SelectedPedalNo));
  if (existing && !state.SettingByTextFile) {
    return true;  // as the user left it
  }
  existing = true;
  setWindowTitle(DialogTitle(QStringLiteral("高度設定"), state));

  PedalSetting& record = state.SelectedPedal();
  const std::optional<int> recordTab = TabOfMode(record.OutputMode);
  tabcontrolOutputMode->setCurrentIndex(recordTab.value_or(0));
  for (int index = 0; index < TabCount; ++index) {
    SettingTab* tab = tabs_[static_cast<std::size_t>(index)];
    if (recordTab == index) {
      tab->LoadDecoded(record);
    } else {
      tab->LoadDefault();
    }
  }
  Change_buttonWriteToTredlix_Enabled();
  return true;
}

void formAdvancedSettingC::showEvent(QShowEvent* event) {
  SettingDialog::showEvent(event);
  // Once the dialog is on screen, so that the message stands over it.
  QTimer::singleShot(0, this, &formAdvancedSettingC::formAdvancedSettingC_Shown);
}

void formAdvancedSettingC::formAdvancedSettingC_Shown() {
  ProcessState& state = context_.State;
  if (!state.SettingByTextFile || !isVisible()) {
    return;
  }
  const QString pedalName = ToQString(GetPedalName(state.SelectedPedalNo, state.SelectedNumberOfPedals()));
  MessagePrompt message{
      MessageCaption(),
      pedalName + QStringLiteral("の設定は、ウィンドウ「") + windowTitle() +
          QStringLiteral("」に表示されているように変更されます。\r\n"
                         "よろしければ、そのウィンドウの[フットスイッチに書き込む]ボタンをクリックして下さい。"
                         "変更しない場合は[キャンセル]ボタンをクリックして下さい。"),
      PromptIcon::Information};
  message.Parent = this;
  context_.Prompts.ShowMessage(message);
  state.SettingByTextFile = false;
}

void formAdvancedSettingC::Change_buttonWriteToTredlix_Enabled() {
  const SettingTab* shown = tabs_.at(static_cast<std::size_t>(tabcontrolOutputMode->currentIndex()));
  buttonWriteToTredlix->setEnabled(shown->WriteEnabled());
}

void formAdvancedSettingC::buttonWriteToTredlix_Click() {
  buttonWriteToTredlix->setEnabled(false);
  tabs_.at(static_cast<std::size_t>(tabcontrolOutputMode->currentIndex()))->Write(context_.State.SelectedPedal());
  context_.State.SettingEnabled = true;
  buttonWriteToTredlix->setEnabled(true);
  accept();
  LogForPedal("WriteToTredlix button on Advanced setting for Pedal ", " was clicked and the form is hiding.");
}

void formAdvancedSettingC::buttonCancel_Click() {
  reject();
  LogForPedal("Cancel button on Advanced setting for Pedal ", " was clicked and the form is hiding.");
}

}  // namespace tredlix
