#include "dialogs/tabs/ContinuousKeyOutputTab.h"

#include <QGroupBox>

#include "dialogs/DialogControls.h"
#include "dialogs/controls/KeyModifierSelector.h"
#include "dialogs/controls/RateControls.h"
#include "model/KeyOutputEncodings.h"
#include "model/KeyUsageTable.h"

namespace tredlix {

ContinuousKeyOutputTab::ContinuousKeyOutputTab()
    : SettingTab("tabpageContinuousKeyOutput"),
      selector_(new KeyModifierSelector(
          {.Prefix = QStringLiteral("CKO_"),
           .Suffix = {},
           .ListParent = this,
           .ModifierParent = MakeGroupBox(*this, QStringLiteral("CKO_groupboxModifiers"),
                                          QStringLiteral("モディファイア"), {309, 10, 316, 242}),
           .FirstCode = 1,
           .LastCode = HighestUsageID,
           .SelectKeyCaption = {},
           .SelectKeyLabel = {},
           .List = {19, 10, 279, 88},
           .ExplanationLabel = {},
           .Explanation = {19, 104, 279, 45},
           .RadioX = 62,
           .RadioRows = {31, 62, 93},
           .Boxes = {QStringLiteral("CKO_"), {}, 35, 180, {136, 159, 182, 205}}})),
      rate_(new RateControls(*this, {QStringLiteral("CKO_"),
                                     QStringLiteral("速度 [出力回数 / 秒]"),
                                     true,
                                     289,
                                     369,
                                     QStringLiteral("出力の繰り返し"),
                                     {27, 158, 257, 94}})) {
  selector_->Keys().Fill();
  connect(selector_, &KeyModifierSelector::ValidityInputChanged, this,
          &ContinuousKeyOutputTab::Change_CKO_buttonWriteToTredlix_Enabled);
  Change_CKO_buttonWriteToTredlix_Enabled();
}

void ContinuousKeyOutputTab::Show(const ContinuousKeyOutputSetting& value) {
  selector_->Show(value.Selection);
  rate_->Show(value.Rate);
  Change_CKO_buttonWriteToTredlix_Enabled();
}

void ContinuousKeyOutputTab::LoadDecoded(PedalSetting& setting) { Show(DecodeContinuousKeyOutputSetting(setting)); }

void ContinuousKeyOutputTab::LoadDefault() { Show(DefaultContinuousKeyOutputSetting()); }

void ContinuousKeyOutputTab::Write(PedalSetting& setting) const {
  EncodeContinuousKeyOutputSetting(setting, {selector_->Take(), rate_->Take()});
}

void ContinuousKeyOutputTab::Change_CKO_buttonWriteToTredlix_Enabled() { SetWriteEnabled(selector_->Valid()); }

}  // namespace tredlix
