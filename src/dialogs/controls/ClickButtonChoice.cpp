/*
 * Builds six radio buttons, three for a click and three for a double click, and translates the
 * checked one into a button code with a double-click flag and back. A radio's position in its
 * array is the button index that ButtonOfIndex and IndexOfButton convert. The double-click radios
 * also drive the length group through UpdateLengthEnabled.
 */
#include "dialogs/controls/ClickButtonChoice.h"

#include <QRadioButton>
#include <algorithm>

#include "dialogs/DialogControls.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

QRadioButton* MakeButton(QWidget& page, int x, const ClickButtonChoice::Button& design) {
  return MakeRadioButton(page, QString::fromLatin1(design.Name), WindowTexts::tr(design.Caption), {x, design.Row});
}

}  // namespace

ClickButtonChoice::ClickButtonChoice(QWidget& page, const Design& design)
    : QObject(&page), length_(std::make_unique<DoubleClickLengthGroup>(page, design.Length)) {
  for (std::size_t i = 0; i < MouseButtonCount; ++i) {
    clicks_[i] = MakeButton(page, design.X, design.Clicks[i]);
    doubleClicks_[i] = MakeButton(page, design.X, design.DoubleClicks[i]);
    // Watching these three is enough: going from a click to a double click or back toggles one of
    // them.
    connect(doubleClicks_[i], &QRadioButton::toggled, this, &ClickButtonChoice::UpdateLengthEnabled);
  }
  MakeExclusive(*this, {clicks_[0], clicks_[1], clicks_[2], doubleClicks_[0], doubleClicks_[1], doubleClicks_[2]});
  clicks_[0]->setChecked(true);
}

ClickButtonChoice::~ClickButtonChoice() = default;

void ClickButtonChoice::Show(const Choice& choice) {
  (choice.DoubleClick ? doubleClicks_ : clicks_)[IndexOfButton(choice.Button)]->setChecked(true);
  if (choice.DoubleClick) {
    length_->Show(choice.Timing);
  }
  UpdateLengthEnabled();
}

ClickButtonChoice::Choice ClickButtonChoice::Take() const {
  Choice choice;
  // With the middle double click checked, i = 2 gives button 1 << 2 = 4 and DoubleClick true.
  for (std::size_t i = 0; i < MouseButtonCount; ++i) {
    if (clicks_[i]->isChecked() || doubleClicks_[i]->isChecked()) {
      choice.Button = ButtonOfIndex(i);
      choice.DoubleClick = doubleClicks_[i]->isChecked();
    }
  }
  // Taken for a plain click too, so values in a disabled length group still reach the caller.
  choice.Timing = length_->Take();
  return choice;
}

void ClickButtonChoice::UpdateLengthEnabled() {
  length_->SetEnabled(std::any_of(doubleClicks_.begin(), doubleClicks_.end(),
                                  [](const QRadioButton* radio) { return radio->isChecked(); }));
}

}  // namespace tredlix
