#include "dialogs/tabs/ClickTab.h"

#include <QCheckBox>
#include <QRadioButton>
#include <bit>

#include "dialogs/DialogControls.h"
#include "dialogs/controls/ClickButtonChoice.h"
#include "model/MouseOutputEncodings.h"

namespace tredlix {
namespace {

const ClickButtonChoice::Design Buttons{56,
                                        {{{"C_radiobuttonLeftClick", "左ボタン クリック", 70},
                                          {"C_radiobuttonRightClick", "右ボタン クリック", 93},
                                          {"C_radiobuttonMiddleClick", "中ボタン クリック", 116}}},
                                        {{{"C_radiobuttonLeftDoubleClick", "(左ボタン) ダブルクリック", 187},
                                          {"C_radiobuttonRightDoubleClick", "右ボタン ダブルクリック", 210},
                                          {"C_radiobuttonMiddleDoubleClick", "中ボタン ダブルクリック", 233}}},
                                        {QStringLiteral("C_"),
                                         {257, 187, 342, 152},
                                         {32, 23},
                                         {32, 39},
                                         {108, 44},
                                         {183, 23},
                                         {186, 45},
                                         {186, 68},
                                         {32, 95},
                                         {32, 111},
                                         {108, 116}}};

constexpr std::array<const char*, MouseButtonCount> ClickBoxNames = {"C_checkboxLeftClick", "C_checkboxRightClick",
                                                                     "C_checkboxMiddleClick"};

}  // namespace

ClickTab::ClickTab()
    : SettingTab("tabpageClick"),
      choice_(new ClickButtonChoice(*this, Buttons)),
      simultaneous_(MakeCheckBox(*this, QStringLiteral("C_checkboxSimultaneousMultipleButtonClicks"),
                                 QStringLiteral("複数ボタン同時クリック"), {239, 93})) {
  for (std::size_t i = 0; i < MouseButtonCount; ++i) {
    const QRadioButton& click = choice_->ClickButton(i);
    // In place of the click buttons, one pixel lower.
    clickBoxes_[i] =
        MakeCheckBox(*this, QString::fromLatin1(ClickBoxNames[i]), click.text(), click.pos() + QPoint(0, 1));
    clickBoxes_[i]->hide();
    connect(clickBoxes_[i], &QCheckBox::toggled, this, &ClickTab::Change_C_buttonWriteToTredlix_Enabled);
  }
  connect(simultaneous_, &QCheckBox::toggled, this, [this] {
    Change_C_control_VisibleEnabled();
    Change_C_buttonWriteToTredlix_Enabled();
  });
  Change_C_buttonWriteToTredlix_Enabled();
}

void ClickTab::Show(const ClickSetting& value) {
  simultaneous_->setChecked(value.SimultaneousMultipleButtonClicks);
  for (std::size_t i = 0; i < MouseButtonCount; ++i) {
    clickBoxes_[i]->setChecked((value.SimultaneousButtons & ButtonOfIndex(i)) != 0);
  }
  choice_->Show({value.Button, value.DoubleClick, value.Timing});
  Change_C_control_VisibleEnabled();
  Change_C_buttonWriteToTredlix_Enabled();
}

void ClickTab::LoadDecoded(PedalSetting& setting) { Show(DecodeClickSetting(setting)); }

void ClickTab::LoadDefault() { Show(DefaultClickSetting()); }

void ClickTab::Write(PedalSetting& setting) const {
  const ClickButtonChoice::Choice choice = choice_->Take();
  EncodeClickSetting(setting,
                     {simultaneous_->isChecked(), TickedButtons(), choice.Button, choice.DoubleClick, choice.Timing});
}

void ClickTab::Change_C_control_VisibleEnabled() {
  const bool simultaneous = simultaneous_->isChecked();
  for (std::size_t i = 0; i < MouseButtonCount; ++i) {
    clickBoxes_[i]->setVisible(simultaneous);
    choice_->ClickButton(i).setVisible(!simultaneous);
    choice_->DoubleClickButton(i).setEnabled(!simultaneous);
  }
}

void ClickTab::Change_C_buttonWriteToTredlix_Enabled() {
  SetWriteEnabled(!simultaneous_->isChecked() || std::popcount(TickedButtons()) >= 2);
}

std::uint8_t ClickTab::TickedButtons() const {
  std::uint8_t buttons = 0;
  for (std::size_t i = 0; i < MouseButtonCount; ++i) {
    if (clickBoxes_[i]->isChecked()) {
      buttons = static_cast<std::uint8_t>(buttons | ButtonOfIndex(i));
    }
  }
  return buttons;
}

}  // namespace tredlix
