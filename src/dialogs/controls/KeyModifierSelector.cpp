/*
 * Joins a key list, its explanation, three radio buttons and the modifier boxes into one
 * KeySelection, which Show spreads over the controls and Take gathers again. The radio buttons
 * give the form and decide what is enabled. A change of radio button or modifier box emits
 * ValidityInputChanged, after which the owner can ask Valid again, while a new key only refreshes
 * the explanation. Disabled controls keep their values, and Take returns them whatever the form.
 */
#include "dialogs/controls/KeyModifierSelector.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "dialogs/DialogControls.h"
#include "model/KeyUsageTable.h"
#include "ui/DisplayLanguage.h"
#include "ui/TextConversion.h"
#include "ui/WindowTexts.h"

namespace tredlix {

// The list must exist before keys_, which keeps a reference to it, so the declaration order in the
// class matters. The entries are not filled in here: the owner calls Fill through Keys, and until
// then Show can't select a key.
KeyModifierSelector::KeyModifierSelector(const Design& design)
    : QObject(design.ListParent),
      list_(MakeKeyListBox(*design.ListParent, design.Prefix + QStringLiteral("listboxKeys") + design.Suffix,
                           design.List)),
      keys_(*list_, design.FirstCode, design.LastCode),
      explanation_(MakeExplanationBox(*design.ListParent,
                                      design.Prefix + QStringLiteral("textboxExplanation") + design.Suffix,
                                      design.Explanation)),
      without_(MakeRadioButton(
          *design.ModifierParent, design.Prefix + QStringLiteral("radiobuttonWithoutModifiers") + design.Suffix,
          WindowTexts::tr("Ctrl, Shift, Alt, WindowsKey なし"), {design.RadioX, design.RadioRows[0]})),
      with_(MakeRadioButton(
          *design.ModifierParent, design.Prefix + QStringLiteral("radiobuttonWithModifiers") + design.Suffix,
          WindowTexts::tr("Ctrl, Shift, Alt, WindowsKey あり"), {design.RadioX, design.RadioRows[1]})),
      only_(MakeRadioButton(
          *design.ModifierParent, design.Prefix + QStringLiteral("radiobuttonOnlyModifiers") + design.Suffix,
          WindowTexts::tr("Ctrl, Shift, Alt, WindowsKey だけ"), {design.RadioX, design.RadioRows[2]})),
      boxes_(new ModifierBoxes(*design.ModifierParent, design.Boxes)) {
  if (!design.SelectKeyCaption.isEmpty()) {
    selectKeyLabel_ = MakeLabel(*design.ListParent, design.Prefix + QStringLiteral("labelSelectKey") + design.Suffix,
                                design.SelectKeyCaption, design.SelectKeyLabel);
    explanationLabel_ =
        MakeLabel(*design.ListParent, design.Prefix + QStringLiteral("labelExplanation") + design.Suffix,
                  WindowTexts::tr("説明"), design.ExplanationLabel);
  }
  without_->setChecked(true);
  // Called directly because the radio buttons are not connected yet.
  UpdateEnabledControls();

  connect(list_, &QListWidget::itemSelectionChanged, this, &KeyModifierSelector::ShowExplanation);
  for (QRadioButton* radio : {without_, with_, only_}) {
    // Moving from one radio button to another toggles both, so one choice can emit the signal
    // twice.
    connect(radio, &QRadioButton::toggled, this, [this] {
      UpdateEnabledControls();
      emit ValidityInputChanged();
    });
  }
  connect(boxes_, &ModifierBoxes::Changed, this, &KeyModifierSelector::ValidityInputChanged);
}

void KeyModifierSelector::Show(const KeySelection& selection) {
  QRadioButton* form = selection.Form == KeySelectionForm::OnlyModifiers   ? only_
                       : selection.Form == KeySelectionForm::WithModifiers ? with_
                                                                           : without_;
  form->setChecked(true);
  // Set even for the form without modifiers, so the ticks are there if the user changes the form.
  boxes_->SetValue(selection.Modifiers);
  // A selection without a key becomes 0, which lies below a first code of 1 and so clears the
  // list.
  keys_.Choose(selection.Key.value_or(0));
  // Qt signals only real changes; the rules must hold whatever the controls held before.
  UpdateEnabledControls();
  ShowExplanation();
}

KeySelection KeyModifierSelector::Take() const {
  const std::uint8_t code = keys_.ChosenCode();
  // Code 0 turns back into an empty key, the reverse of the step in Show.
  return {Form(), boxes_->Value(), code == 0 ? std::nullopt : std::optional<std::uint8_t>(code)};
}

bool KeyModifierSelector::Valid() const { return without_->isChecked() || boxes_->AnyTicked(); }

KeySelectionForm KeyModifierSelector::Form() const {
  if (only_->isChecked()) {
    return KeySelectionForm::OnlyModifiers;
  }
  return with_->isChecked() ? KeySelectionForm::WithModifiers : KeySelectionForm::WithoutModifiers;
}

void KeyModifierSelector::ShowExplanation() {
  const std::uint8_t code = keys_.ChosenCode();
  // Without a chosen key the box is emptied, so the text of the previous key does not linger.
  explanation_->setPlainText(code == 0 ? QString()
                                       : ToDisplayText(ToQString(GetKeyExplanation(code, DisplayLanguage()))));
}

// Without modifiers the list is on and the boxes are off; with modifiers both are on; with only
// modifiers the list is off and the boxes are on.
void KeyModifierSelector::UpdateEnabledControls() {
  const bool keys = !only_->isChecked();
  list_->setEnabled(keys);
  explanation_->setEnabled(keys);
  for (QLabel* label : {selectKeyLabel_, explanationLabel_}) {
    // Both labels are null when the design gives no caption for the list.
    if (label != nullptr) {
      label->setEnabled(keys);
    }
  }
  boxes_->SetEnabled(!without_->isChecked());
}

}  // namespace tredlix
