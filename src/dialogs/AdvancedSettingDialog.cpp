#include "dialogs/AdvancedSettingDialog.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <initializer_list>
#include <vector>

#include "dialogs/DialogControls.h"
#include "dialogs/SettingTab.h"
#include "dialogs/tabs/ClickTab.h"
#include "dialogs/tabs/ContinuousKeyOutputTab.h"
#include "dialogs/tabs/KeyOutputTab.h"
#include "dialogs/tabs/ModifierPlusClickTab.h"
#include "dialogs/tabs/MultipleOutputTab.h"
#include "dialogs/tabs/OutputAtChangeTab.h"
#include "dialogs/tabs/RateTabs.h"
#include "ui/UiPrompts.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

// One bit per output mode.
using ModeSet = std::uint16_t;

constexpr ModeSet ModesOf(std::initializer_list<OutputModeCode> modes) {
  ModeSet set = 0;
  for (const OutputModeCode mode : modes) {
    set = static_cast<ModeSet>(set | 1U << mode);
  }
  return set;
}

struct Page {
  const char* Caption;
  const char* ObjectName;
  ModeSet Modes;  // the modes whose records the page shows
  SettingTab* (*Make)(UiPrompts& prompts);
};

template <class Tab>
SettingTab* MakeTab(UiPrompts&) {
  return new Tab;
}

// The pages in the order of their tabs.
constexpr std::array<Page, 9> Pages = {{
    {.Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "キー出力"),
     .ObjectName = "tabpageKeyOutput",
     .Modes = ModesOf({ModeKeyOutput}),
     .Make = MakeTab<KeyOutputTab>},
    {.Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "クリック"),
     .ObjectName = "tabpageClick",
     .Modes = ModesOf({ModeClick, ModeDoubleClick}),
     .Make = MakeTab<ClickTab>},
    {.Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "マウスポインタ移動"),
     .ObjectName = "tabpagePointerMove",
     .Modes = ModesOf({ModePointerMove}),
     .Make = [](UiPrompts&) { return MakePointerMoveTab(); }},
    {.Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "ホイール回転"),
     .ObjectName = "tabpageWheelRotation",
     .Modes = ModesOf({ModeWheelRotation}),
     .Make = [](UiPrompts&) { return MakeWheelRotationTab(); }},
    {.Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "モディファイアとクリック"),
     .ObjectName = "tabpageModifierPlusClick",
     .Modes = ModesOf({ModeModifierClick, ModeModifierDoubleClick}),
     .Make = MakeTab<ModifierPlusClickTab>},
    {.Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "連続キー出力"),
     .ObjectName = "tabpageContinuousKeyOutput",
     .Modes = ModesOf({ModeContinuousKeyOutput}),
     .Make = MakeTab<ContinuousKeyOutputTab>},
    {.Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "連続クリック"),
     .ObjectName = "tabpageContinuousClick",
     .Modes = ModesOf({ModeContinuousClick}),
     .Make = [](UiPrompts&) { return MakeContinuousClickTab(); }},
    {.Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "変化時に出力"),
     .ObjectName = "tabpageOutputAtChange",
     .Modes = ModesOf({ModeOutputAtChange}),
     .Make = MakeTab<OutputAtChangeTab>},
    {.Caption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "複数（同時）出力"),
     .ObjectName = "tabpageMultipleSimultaneousOutput",
     .Modes = ModesOf({ModeMultipleOutput}),
     .Make = [](UiPrompts& prompts) -> SettingTab* { return new MultipleOutputTab(prompts); }},
}};

// An empty page that holds the tab once it is built.
QWidget* MakePage(const Page& page) {
  auto* holder = new QWidget;
  holder->setObjectName(QString::fromLatin1(page.ObjectName));
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  return holder;
}

// The widget's children in the Tab order that the pick accepts.
template <class Pick>
std::vector<QWidget*> ChildrenInTabOrder(QWidget& widget, Pick pick) {
  std::vector<QWidget*> children;
  for (QWidget* next = widget.nextInFocusChain(); widget.isAncestorOf(next); next = next->nextInFocusChain()) {
    if (pick(*next)) {
      children.push_back(next);
    }
  }
  return children;
}

// The last of the widget's children that can take the focus.
QWidget& LastInTabOrder(QWidget& widget) {
  const auto focusable =
      ChildrenInTabOrder(widget, [](const QWidget& child) { return child.focusPolicy() != Qt::NoFocus; });
  return focusable.empty() ? widget : *focusable.back();
}

// The first of the widget's children that Tab reaches now, as a tab widget picks it on a page
// seen for the first time.
QWidget* FirstTabStop(QWidget& widget) {
  const auto stops = ChildrenInTabOrder(widget, [&widget](const QWidget& child) {
    return (child.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && child.focusProxy() == nullptr && child.isEnabled() &&
           child.isVisibleTo(&widget);
  });
  return stops.empty() ? nullptr : stops.front();
}

}  // namespace

AdvancedSettingDialog::AdvancedSettingDialog(DialogContext context, QWidget* parent)
    : SettingDialog(context, parent),
      outputModeTabs_(new QTabWidget(this)),
      tabs_(Pages.size(), nullptr),
      writeButton_(MakeDialogButton(*this, "buttonWriteToTredlix", WindowTexts::tr("フットスイッチに書き込む"))),
      cancelButton_(MakeDialogButton(*this, "buttonCancel", WindowTexts::tr("キャンセル"))) {
  setObjectName(QStringLiteral("formAdvancedSettingC"));
  setFixedSize(680, 520);
  outputModeTabs_->setObjectName(QStringLiteral("tabcontrolOutputMode"));
  PlaceControl(*outputModeTabs_, 15, 15, 650, 440);
  for (const Page& page : Pages) {
    pages_.push_back(MakePage(page));
    outputModeTabs_->addTab(pages_.back(), WindowTexts::tr(page.Caption));
  }
  PlaceControl(*writeButton_, 125, 470, 200, 35);
  PlaceControl(*cancelButton_, 455, 470, 100, 35);

  connect(outputModeTabs_, &QTabWidget::currentChanged, this, &AdvancedSettingDialog::TurnToPage);
  connect(writeButton_, &QPushButton::clicked, this, &AdvancedSettingDialog::WriteAndHide);
  connect(cancelButton_, &QPushButton::clicked, this, &AdvancedSettingDialog::CancelAndHide);
  // Nothing is shown before the first load, which builds the page of the record's mode.
  writeButton_->setEnabled(false);
}

std::optional<int> AdvancedSettingDialog::TabOfMode(std::uint8_t outputMode) {
  if (outputMode > HighestOutputMode) {
    return std::nullopt;
  }
  for (std::size_t index = 0; index < Pages.size(); ++index) {
    if ((static_cast<unsigned>(Pages[index].Modes) >> outputMode & 1U) != 0) {
      return static_cast<int>(index);
    }
  }
  return std::nullopt;
}

bool AdvancedSettingDialog::Load(const PedalSetting& setting, const EditedPedal& pedal, AdvancedLoad how) {
  how_ = how;
  return LoadSetting(setting, pedal);
}

bool AdvancedSettingDialog::LoadContents() {
  if (how_ == AdvancedLoad::AsLeft) {
    return true;
  }
  setWindowTitle(TitleOf(WindowTexts::tr("高度設定  %1"), WindowTexts::tr("高度設定 No.%2  %1")));

  const std::optional<int> recordTab = TabOfMode(setting_.OutputMode);
  const auto shown = static_cast<std::size_t>(recordTab.value_or(0));
  if (tabs_.at(shown) == nullptr) {
    BuildTab(shown);  // before it is turned to, which would load it with its default
  }
  outputModeTabs_->setCurrentIndex(static_cast<int>(shown));
  for (std::size_t index = 0; index < tabs_.size(); ++index) {
    if (tabs_[index] == nullptr) {
      continue;  // loaded when first turned to
    }
    if (recordTab == static_cast<int>(index)) {
      tabs_[index]->LoadDecoded(setting_);
    } else {
      tabs_[index]->LoadDefault();
    }
  }
  UpdateWriteButton();
  return true;
}

void AdvancedSettingDialog::showEvent(QShowEvent* event) {
  SettingDialog::showEvent(event);
  // Once the dialog is on screen, so that the message stands over it.
  QTimer::singleShot(0, this, &AdvancedSettingDialog::ShowSettingsFileMessage);
}

void AdvancedSettingDialog::ShowSettingsFileMessage() {
  if (how_ != AdvancedLoad::FromSettingsFile || !isVisible()) {
    return;
  }
  // Once: shown again as the user left it, the dialog says nothing.
  how_ = AdvancedLoad::AsLeft;
  MessagePrompt message{
      MessageCaption(),
      WindowTexts::tr("%1の設定は、ウィンドウ「%2」に表示されているように変更されます。\r\n"
                      "よろしければ、そのウィンドウの[フットスイッチに書き込む]ボタンをクリックして下さい。"
                      "変更しない場合は[キャンセル]ボタンをクリックして下さい。")
          .arg(PedalName(), windowTitle()),
      PromptIcon::Information};
  message.Parent = this;
  context_.Prompts.ShowMessage(message);
}

SettingTab& AdvancedSettingDialog::BuildTab(std::size_t index) {
  SettingTab*& tab = tabs_.at(index);
  tab = Pages.at(index).Make(context_.Prompts);
  pages_.at(index)->layout()->addWidget(tab);
  tab->show();
  connect(tab, &SettingTab::WriteEnabledChanged, this, &AdvancedSettingDialog::UpdateWriteButton);
  // A page built after the buttons would follow them in the Tab order.
  setTabOrder(&LastInTabOrder(*tab), writeButton_);
  setTabOrder(writeButton_, cancelButton_);
  return *tab;
}

SettingTab& AdvancedSettingDialog::ShownTab() const {
  return *tabs_.at(static_cast<std::size_t>(outputModeTabs_->currentIndex()));
}

void AdvancedSettingDialog::TurnToPage(int index) {
  const auto page = static_cast<std::size_t>(index);
  if (tabs_.at(page) == nullptr) {
    // Every page but the record's was loaded with its default.
    SettingTab& tab = BuildTab(page);
    tab.LoadDefault();
    // The tab widget moved the focus from the page left onto this one while it was still empty.
    if (focusWidget() == pages_.at(page)) {
      if (QWidget* first = FirstTabStop(tab); first != nullptr) {
        first->setFocus(Qt::TabFocusReason);
      }
    }
  }
  UpdateWriteButton();
}

void AdvancedSettingDialog::UpdateWriteButton() { writeButton_->setEnabled(ShownTab().WriteEnabled()); }

void AdvancedSettingDialog::WriteAndHide() {
  ShownTab().Write(setting_);
  accept();
  LogForPedal("WriteToTredlix button on Advanced setting for Pedal ", " was clicked and the form is hiding.");
}

void AdvancedSettingDialog::CancelAndHide() {
  reject();
  LogForPedal("Cancel button on Advanced setting for Pedal ", " was clicked and the form is hiding.");
}

}  // namespace tredlix
