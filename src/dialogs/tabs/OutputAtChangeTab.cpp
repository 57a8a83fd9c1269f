/*
 * Edits what the pedal outputs when pressed and when released, as two like sides of a checkbox, a
 * group and a key selector. Checkbox signals pass through one rule that keeps at least one side
 * ticked; they and the selectors' signals then recompute whether the page may be written. Values
 * come in through Show and leave through Take, and the three functions handed to ValuePage convert
 * them.
 */
#include "dialogs/tabs/OutputAtChangeTab.h"

#include <QCheckBox>
#include <QGroupBox>

#include "dialogs/DialogControls.h"
#include "dialogs/controls/KeyModifierSelector.h"
#include "model/KeyUsageTable.h"
#include "ui/WindowTexts.h"

namespace tredlix {

OutputAtChangeTab::OutputAtChangeTab()
    : ValuePage({DecodeOutputAtChangeSetting, DefaultOutputAtChangeSetting, EncodeOutputAtChangeSetting}),
      pushing_(MakeSide("Pushing", WindowTexts::tr("ペダルを踏んだ時に出力する"), 90, 6)),
      releasing_(MakeSide("Releasing", WindowTexts::tr("ペダルを離した時に出力する"), 411, 327)) {
  // Pairs each side with its counterpart, so that one handler serves both. The lambdas keep
  // pointers to members of this page.
  for (const auto& sides : {std::pair{&pushing_, &releasing_}, std::pair{&releasing_, &pushing_}}) {
    const Side* side = sides.first;
    const Side* other = sides.second;
    connect(side->Box, &QCheckBox::toggled, this, [this, side, other] { SideChanged(*side, *other); });
    connect(side->Selector, &KeyModifierSelector::ValidityInputChanged, this, &OutputAtChangeTab::UpdateWriteEnabled);
  }
  UpdateWriteEnabled();
}

OutputAtChangeTab::Side OutputAtChangeTab::MakeSide(const char* suffix, const QString& caption, int boxX, int groupX) {
  const QString name = QString::fromLatin1(suffix);
  QCheckBox* box = MakeCheckBox(*this, QStringLiteral("OAC_checkbox") + name, caption, {boxX, 9});
  // Ticked before the signals are connected, so the rule that one side stays on holds from the
  // start.
  box->setChecked(true);
  QGroupBox* group = MakeGroupBox(*this, QStringLiteral("OAC_groupbox") + name, QString(), {groupX, 25, 309, 386});
  auto* selector = new KeyModifierSelector(
      {.Prefix = QStringLiteral("OAC_"),
       .Suffix = name,
       .ListParent = group,
       .ModifierParent = group,
       .FirstCode = 1,
       .LastCode = LastClickCode,
       .SelectKeyCaption = WindowTexts::tr("選択されたキー・クリックの内容 / クリックはキーの後", "a label"),
       .SelectKeyLabel = {20, 12},
       .List = {15, 28, 282, 88},
       .ExplanationLabel = {20, 122},
       .Explanation = {15, 138, 282, 45},
       .RadioX = 58,
       .RadioRows = {200, 223, 246},
       .Boxes = {.Prefix = QStringLiteral("OAC_"),
                 .Suffix = name,
                 .LeftX = 31,
                 .RightX = 177,
                 .Rows = {282, 305, 328, 351},
                 .ColumnsLabelled = false}});
  selector->Keys().Fill();
  return {box, group, selector};
}

// With only releasing ticked, unticking it finds pushing off as well and ticks releasing again;
// the nested call then takes the first branch and leaves its group enabled.
void OutputAtChangeTab::SideChanged(const Side& side, const Side& other) {
  if (side.Box->isChecked()) {
    side.Group->setEnabled(true);
  } else if (other.Box->isChecked()) {
    side.Group->setEnabled(false);
  } else {
    side.Box->setChecked(true);  // runs this rule again
  }
  UpdateWriteEnabled();
}

// A side that is switched off never blocks writing, whatever its selector holds.
void OutputAtChangeTab::UpdateWriteEnabled() {
  const auto blocks = [](const Side& side) { return side.Box->isChecked() && !side.Selector->Valid(); };
  SetWriteEnabled(!blocks(pushing_) && !blocks(releasing_));
}

void OutputAtChangeTab::Show(const OutputAtChangeSetting& value) {
  pushing_.Selector->Show(value.Pushing.Selection);
  releasing_.Selector->Show(value.Releasing.Selection);
  // Both boxes first, so that clearing one is never refused for want of the other.
  pushing_.Box->setChecked(true);
  // Going from pushing alone to releasing alone, clearing pushing first would be refused and leave
  // both ticked.
  releasing_.Box->setChecked(true);
  pushing_.Box->setChecked(value.Pushing.Enabled);
  // For a value with both sides off this clearing is refused, and releasing stays ticked.
  releasing_.Box->setChecked(value.Releasing.Enabled);
  // Boxes that end as they began may emit no signal, so the state is computed here too.
  UpdateWriteEnabled();
}

// The selection of an unticked side is taken along with its cleared flag.
OutputAtChangeSetting OutputAtChangeTab::Take() const {
  return {{pushing_.Box->isChecked(), pushing_.Selector->Take()},
          {releasing_.Box->isChecked(), releasing_.Selector->Take()}};
}

}  // namespace tredlix
