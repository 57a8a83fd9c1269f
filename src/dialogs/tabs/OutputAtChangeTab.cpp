#include "dialogs/tabs/OutputAtChangeTab.h"

#include <QCheckBox>
#include <QGroupBox>

#include "dialogs/DialogControls.h"
#include "dialogs/controls/KeyModifierSelector.h"
#include "model/KeyUsageTable.h"

namespace tredlix {

OutputAtChangeTab::OutputAtChangeTab()
    : SettingTab("tabpageOutputAtChange"),
      pushing_(MakeSide("Pushing", QStringLiteral("ペダルを踏んだ時に出力する"), 90, 6)),
      releasing_(MakeSide("Releasing", QStringLiteral("ペダルを離した時に出力する"), 411, 327)) {
  for (const auto& [side, other] : {std::pair{&pushing_, &releasing_}, std::pair{&releasing_, &pushing_}}) {
    connect(side->Box, &QCheckBox::toggled, this, [this, changed = side, opposite = other] { SideChanged(*changed, *opposite); });
    connect(side->Selector, &KeyModifierSelector::ValidityInputChanged, this,
            &OutputAtChangeTab::Change_OAC_buttonWriteToTredlix_Enabled);
  }
  Change_OAC_buttonWriteToTredlix_Enabled();
}

OutputAtChangeTab::Side OutputAtChangeTab::MakeSide(const char* suffix, const QString& caption, int boxX, int groupX) {
  const QString name = QString::fromLatin1(suffix);
  QCheckBox* box = MakeCheckBox(*this, QStringLiteral("OAC_checkbox") + name, caption, {boxX, 9});
  box->setChecked(true);
  QGroupBox* group = MakeGroupBox(*this, QStringLiteral("OAC_groupbox") + name, QString(), {groupX, 25, 309, 386});
  auto* selector = new KeyModifierSelector(
      {.Prefix = QStringLiteral("OAC_"),
       .Suffix = name,
       .ListParent = group,
       .ModifierParent = group,
       .FirstCode = 1,
       .LastCode = LastClickCode,
       .SelectKeyCaption = QStringLiteral("選択されたキー・クリックの内容 / クリックはキーの後"),
       .SelectKeyLabel = {20, 12},
       .List = {15, 28, 282, 88},
       .ExplanationLabel = {20, 122},
       .Explanation = {15, 138, 282, 45},
       .RadioX = 58,
       .RadioRows = {200, 223, 246},
       .Boxes = {QStringLiteral("OAC_"), name, 31, 177, {282, 305, 328, 351}}});
  selector->Keys().Fill();
  return {box, group, selector};
}

void OutputAtChangeTab::SideChanged(const Side& side, const Side& other) {
  if (side.Box->isChecked()) {
    side.Group->setEnabled(true);
  } else if (other.Box->isChecked()) {
    side.Group->setEnabled(false);
  } else {
    side.Box->setChecked(true);  // runs this rule again
  }
  Change_OAC_buttonWriteToTredlix_Enabled();
}

void OutputAtChangeTab::Change_OAC_buttonWriteToTredlix_Enabled() {
  const auto blocks = [](const Side& side) { return side.Box->isChecked() && !side.Selector->Valid(); };
  SetWriteEnabled(!blocks(pushing_) && !blocks(releasing_));
}

void OutputAtChangeTab::Show(const ChangeOutput& pushing, const ChangeOutput& releasing) {
  for (const auto& [side, value] : {std::pair{&pushing_, &pushing}, std::pair{&releasing_, &releasing}}) {
    side->Selector->Show(value->Selection);
  }
  // Both boxes first, so that clearing one is never refused for want of the other.
  pushing_.Box->setChecked(true);
  releasing_.Box->setChecked(true);
  pushing_.Box->setChecked(pushing.Enabled);
  releasing_.Box->setChecked(releasing.Enabled);
  Change_OAC_buttonWriteToTredlix_Enabled();
}

void OutputAtChangeTab::LoadDecoded(PedalSetting& setting) {
  const OutputAtChangeSetting value = DecodeOutputAtChangeSetting(setting);
  Show(value.Pushing, value.Releasing);
}

void OutputAtChangeTab::LoadDefault() {
  const OutputAtChangeSetting value = DefaultOutputAtChangeSetting();
  Show(value.Pushing, value.Releasing);
}

void OutputAtChangeTab::Write(PedalSetting& setting) const {
  EncodeOutputAtChangeSetting(setting, {{pushing_.Box->isChecked(), pushing_.Selector->Take()},
                                        {releasing_.Box->isChecked(), releasing_.Selector->Take()}});
}

}  // namespace tredlix
