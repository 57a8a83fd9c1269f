/*
 * Edits a ClickSetting in two modes, switched by one check box: a single button's click or double
 * click, or a set of buttons clicked together. Show and Take carry the values of both modes
 * whichever is on, so switching back and forth loses neither. Each toggle of a check box
 * re-evaluates whether the tab may be written.
 */
#include "dialogs/tabs/ClickTab.h"

#include <QCheckBox>
#include <QRadioButton>
#include <bit>

#include "dialogs/DialogControls.h"
#include "dialogs/controls/ClickButtonChoice.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

// The texts are only marked for translation here and stay source literals, since this constant is
// built before the program can install a translator.
const ClickButtonChoice::Design Buttons{
    .X = 56,
    .Clicks = {{{"C_radiobuttonLeftClick", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "左ボタン クリック"), 70},
                {"C_radiobuttonRightClick", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "右ボタン クリック"), 93},
                {"C_radiobuttonMiddleClick", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "中ボタン クリック"), 116}}},
    .DoubleClicks =
        {{{"C_radiobuttonLeftDoubleClick", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "(左ボタン) ダブルクリック"), 187},
          {"C_radiobuttonRightDoubleClick", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "右ボタン ダブルクリック"), 210},
          {"C_radiobuttonMiddleDoubleClick", QT_TRANSLATE_NOOP("tredlix::WindowTexts", "中ボタン ダブルクリック"),
           233}}},
    .Length = {.Prefix = QStringLiteral("C_"),
               .Group = {257, 187, 342, 152},
               .LengthOfClickLabel = {32, 23},
               .LengthOfClickField = {32, 39},
               .LengthOfClickUnit = {108, 44},
               .LengthOfSecondClickLabel = {183, 23},
               .SameAsFirst = {186, 45},
               .UntilRelease = {186, 68},
               .LengthOfIntervalLabel = {32, 95},
               .LengthOfIntervalField = {32, 111},
               .LengthOfIntervalUnit = {108, 116}}};

constexpr std::array<const char*, MouseButtonCount> ClickBoxNames = {"C_checkboxLeftClick", "C_checkboxRightClick",
                                                                     "C_checkboxMiddleClick"};

}  // namespace

ClickTab::ClickTab()
    : ValuePage({DecodeClickSetting, DefaultClickSetting, EncodeClickSetting}),
      choice_(new ClickButtonChoice(*this, Buttons)),
      simultaneous_(MakeCheckBox(*this, QStringLiteral("C_checkboxSimultaneousMultipleButtonClicks"),
                                 WindowTexts::tr("複数ボタン同時クリック"), {239, 93})) {
  // Each box copies its caption and position from the click button it replaces, so a change to the
  // design above moves both. The boxes start hidden, until the simultaneous box is ticked.
  for (std::size_t i = 0; i < MouseButtonCount; ++i) {
    const QRadioButton& click = choice_->ClickButton(i);
    // In place of the click buttons, one pixel lower.
    clickBoxes_[i] =
        MakeCheckBox(*this, QString::fromLatin1(ClickBoxNames[i]), click.text(), click.pos() + QPoint(0, 1));
    clickBoxes_[i]->hide();
    connect(clickBoxes_[i], &QCheckBox::toggled, this, &ClickTab::UpdateWriteEnabled);
  }
  connect(simultaneous_, &QCheckBox::toggled, this, [this] {
    UpdateSimultaneousControls();
    UpdateWriteEnabled();
  });
  UpdateWriteEnabled();
}

// The toggles set off along the way judge a half-loaded page, for example the new mode with the
// old ticks. The two updates at the end settle the result, and they also cover a load that toggles
// nothing.
void ClickTab::Show(const ClickSetting& value) {
  simultaneous_->setChecked(value.SimultaneousMultipleButtonClicks);
  for (std::size_t i = 0; i < MouseButtonCount; ++i) {
    clickBoxes_[i]->setChecked((value.SimultaneousButtons & ButtonOfIndex(i)) != 0);
  }
  choice_->Show({value.Button, value.DoubleClick, value.Timing});
  UpdateSimultaneousControls();
  UpdateWriteEnabled();
}

ClickSetting ClickTab::Take() const {
  const ClickButtonChoice::Choice choice = choice_->Take();
  return {simultaneous_->isChecked(), TickedButtons(), choice.Button, choice.DoubleClick, choice.Timing};
}

// The click buttons give up their place to the boxes and are hidden, while the double-click
// buttons have no counterpart and are only disabled.
void ClickTab::UpdateSimultaneousControls() {
  const bool simultaneous = simultaneous_->isChecked();
  for (std::size_t i = 0; i < MouseButtonCount; ++i) {
    clickBoxes_[i]->setVisible(simultaneous);
    choice_->ClickButton(i).setVisible(!simultaneous);
    choice_->DoubleClickButton(i).setEnabled(!simultaneous);
  }
}

// A single-button choice can always be written. In simultaneous mode at least two boxes must be
// ticked: left alone counts 1 and blocks writing, left and middle count 2 and allow it. The count
// relies on ButtonOfIndex giving each box a single bit of its own.
void ClickTab::UpdateWriteEnabled() {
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
