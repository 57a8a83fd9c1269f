/*
 * Edits a repeated key output by joining a key and modifier selector with the rate controls. The
 * base page is given the decode, default and encode functions; Show and Take translate between the
 * decoded value and the two controls. Only the selector decides whether the tab may be written, so
 * the rate controls have no connection here.
 */
#include "dialogs/tabs/ContinuousKeyOutputTab.h"

#include <QGroupBox>

#include "dialogs/DialogControls.h"
#include "dialogs/controls/KeyModifierSelector.h"
#include "dialogs/controls/RateControls.h"
#include "model/KeyUsageTable.h"
#include "ui/WindowTexts.h"

namespace tredlix {

// The key list sits on the tab itself and the modifiers in a group box of their own. The group box
// caption is translated here, whereas the rate captions are handed over as source texts marked for
// translation.
ContinuousKeyOutputTab::ContinuousKeyOutputTab()
    : ValuePage(
          {DecodeContinuousKeyOutputSetting, DefaultContinuousKeyOutputSetting, EncodeContinuousKeyOutputSetting}),
      selector_(new KeyModifierSelector(
          {.Prefix = QStringLiteral("CKO_"),
           .Suffix = {},
           .ListParent = this,
           .ModifierParent = MakeGroupBox(*this, QStringLiteral("CKO_groupboxModifiers"),
                                          WindowTexts::tr("モディファイア"), {309, 10, 316, 242}),
           .FirstCode = 1,
           .LastCode = HighestUsageID,
           .SelectKeyCaption = {},
           .SelectKeyLabel = {},
           .List = {19, 10, 279, 88},
           .ExplanationLabel = {},
           .Explanation = {19, 104, 279, 45},
           .RadioX = 62,
           .RadioRows = {31, 62, 93},
           .Boxes = {.Prefix = QStringLiteral("CKO_"),
                     .Suffix = {},
                     .LeftX = 35,
                     .RightX = 180,
                     .Rows = {136, 159, 182, 205},
                     .ColumnsLabelled = false}})),
      rate_(new RateControls(*this, {.Prefix = QStringLiteral("CKO_"),
                                     .SpeedCaption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "速度 [出力回数 / 秒]"),
                                     .SpeedInTenths = true,
                                     .SpeedBarY = 289,
                                     .AccelerationBarY = 369,
                                     .RepeatCaption = QT_TRANSLATE_NOOP("tredlix::WindowTexts", "出力の繰り返し"),
                                     .Repeat = {27, 158, 257, 94}})) {
  selector_->Keys().Fill();
  // Connected after the list is filled, so that nothing emitted by the filling reaches this tab;
  // the call that follows sets the starting state.
  connect(selector_, &KeyModifierSelector::ValidityInputChanged, this, &ContinuousKeyOutputTab::UpdateWriteEnabled);
  UpdateWriteEnabled();
}

void ContinuousKeyOutputTab::Show(const ContinuousKeyOutputSetting& value) {
  selector_->Show(value.Selection);
  rate_->Show(value.Rate);
  // Asks again after the load, so the result does not depend on which signals the selector emits
  // meanwhile.
  UpdateWriteEnabled();
}

ContinuousKeyOutputSetting ContinuousKeyOutputTab::Take() const { return {selector_->Take(), rate_->Take()}; }

void ContinuousKeyOutputTab::UpdateWriteEnabled() { SetWriteEnabled(selector_->Valid()); }

}  // namespace tredlix
