/*
 * Edits a click or double click of one button combined with held modifiers. The modifier boxes and
 * the button choice are independent controls; Show spreads a setting over them and Take gathers it
 * again. Writing is allowed only while at least one modifier is ticked, and this is checked again
 * on each change of the boxes and after each load.
 */
#include "dialogs/tabs/ModifierPlusClickTab.h"

#include "dialogs/controls/ClickButtonChoice.h"
#include "dialogs/controls/ModifierBoxes.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

// Built during static initialisation, so the captions are kept as marked source texts rather than
// translated at this point.
const ClickButtonChoice::Design Buttons{
    .X = 51,
    .Clicks = {{{"MPC_radiobuttonLeftClick",
                 QT_TRANSLATE_NOOP("tredlix::WindowTexts", "モディファイア + 左ボタン クリック"), 181},
                {"MPC_radiobuttonRightClick",
                 QT_TRANSLATE_NOOP("tredlix::WindowTexts", "モディファイア + 右ボタン クリック"), 211},
                {"MPC_radiobuttonMiddleClick",
                 QT_TRANSLATE_NOOP("tredlix::WindowTexts", "モディファイア + 中ボタン クリック"), 241}}},
    .DoubleClicks = {{{"MPC_radiobuttonLeftDoubleClick",
                       QT_TRANSLATE_NOOP("tredlix::WindowTexts", "モディファイア + (左ボタン) ダブルクリック"), 271},
                      {"MPC_radiobuttonRightDoubleClick",
                       QT_TRANSLATE_NOOP("tredlix::WindowTexts", "モディファイア + 右ボタン ダブルクリック"), 301},
                      {"MPC_radiobuttonMiddleDoubleClick",
                       QT_TRANSLATE_NOOP("tredlix::WindowTexts", "モディファイア + 中ボタン ダブルクリック"), 331}}},
    .Length = {.Prefix = QStringLiteral("MPC_"),
               .Group = {319, 231, 308, 152},
               .LengthOfClickLabel = {15, 23},
               .LengthOfClickField = {17, 39},
               .LengthOfClickUnit = {93, 44},
               .LengthOfSecondClickLabel = {158, 23},
               .SameAsFirst = {158, 45},
               .UntilRelease = {158, 68},
               .LengthOfIntervalLabel = {22, 95},
               .LengthOfIntervalField = {17, 111},
               .LengthOfIntervalUnit = {93, 116}}};

}  // namespace

ModifierPlusClickTab::ModifierPlusClickTab()
    : ValuePage({DecodeModifierPlusClickSetting, DefaultModifierPlusClickSetting, EncodeModifierPlusClickSetting}),
      modifiers_(new ModifierBoxes(*this, {.Prefix = QStringLiteral("MPC_"),
                                           .Suffix = {},
                                           .LeftX = 160,
                                           .RightX = 384,
                                           .Rows = {45, 70, 95, 120},
                                           .ColumnsLabelled = false})),
      choice_(new ClickButtonChoice(*this, Buttons)) {
  // Only the modifier boxes are watched, because no choice of button or timing affects whether the
  // tab can be written. The call below covers the time before the first change.
  connect(modifiers_, &ModifierBoxes::Changed, this, &ModifierPlusClickTab::UpdateWriteEnabled);
  UpdateWriteEnabled();
}

void ModifierPlusClickTab::Show(const ModifierPlusClickSetting& value) {
  modifiers_->SetValue(value.Modifiers);
  choice_->Show({value.Button, value.DoubleClick, value.Timing});
  // Loading the same modifiers again may change no box, so the state is set here without waiting
  // for a signal.
  UpdateWriteEnabled();
}

// Button, double click and timing come from one call to the choice control, so they describe the
// same moment.
ModifierPlusClickSetting ModifierPlusClickTab::Take() const {
  const ClickButtonChoice::Choice choice = choice_->Take();
  return {modifiers_->Value(), choice.Button, choice.DoubleClick, choice.Timing};
}

// Without a modifier this would be a plain click, so an empty set of boxes blocks writing.
void ModifierPlusClickTab::UpdateWriteEnabled() { SetWriteEnabled(modifiers_->AnyTicked()); }

}  // namespace tredlix
