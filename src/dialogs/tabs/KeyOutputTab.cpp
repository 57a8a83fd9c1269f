#include "dialogs/tabs/KeyOutputTab.h"

#include "dialogs/controls/KeyModifierSelector.h"
#include "model/KeyUsageTable.h"

namespace tredlix {

KeyOutputTab::KeyOutputTab()
    : SettingTab("tabpageKeyOutput"),
      selector_(new KeyModifierSelector({.Prefix = QStringLiteral("KO_"),
                                         .Suffix = {},
                                         .ListParent = this,
                                         .ModifierParent = this,
                                         .FirstCode = 1,
                                         .LastCode = HighestUsageID,
                                         .SelectKeyCaption = QStringLiteral("キーを選択"),
                                         .SelectKeyLabel = {197, 23},
                                         .List = {174, 39, 282, 88},
                                         .ExplanationLabel = {197, 130},
                                         .Explanation = {174, 146, 282, 45},
                                         .RadioX = 212,
                                         .RadioRows = {219, 244, 266},
                                         .Boxes = {QStringLiteral("KO_"), {}, 140, 364, {305, 328, 351, 374}}})) {
  selector_->Keys().Fill();
  connect(selector_, &KeyModifierSelector::ValidityInputChanged, this,
          &KeyOutputTab::Change_KO_buttonWriteToTredlix_Enabled);
  Change_KO_buttonWriteToTredlix_Enabled();
}

void KeyOutputTab::LoadDecoded(PedalSetting& setting) {
  selector_->Show(DecodeKeyOutputSetting(setting).Selection);
  Change_KO_buttonWriteToTredlix_Enabled();
}

void KeyOutputTab::LoadDefault() {
  selector_->Show(DefaultKeyOutputSetting().Selection);
  Change_KO_buttonWriteToTredlix_Enabled();
}

void KeyOutputTab::Write(PedalSetting& setting) const { EncodeKeyOutputSetting(setting, {selector_->Take()}); }

void KeyOutputTab::Change_KO_buttonWriteToTredlix_Enabled() { SetWriteEnabled(selector_->Valid()); }

}  // namespace tredlix
