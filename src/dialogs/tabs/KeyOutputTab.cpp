/*
 * Edits one key with its modifiers through a single selector control, which does the choosing, the
 * display and the validity check. This tab supplies the layout and the range of key codes, passes
 * values in and out, and repeats the selector's verdict as its own permission to write.
 */
#include "dialogs/tabs/KeyOutputTab.h"

#include "dialogs/controls/KeyModifierSelector.h"
#include "model/KeyUsageTable.h"
#include "ui/WindowTexts.h"

namespace tredlix {

// List and modifiers share the tab as their parent, so all positions count from the tab's corner.
// The codes start at 1, which leaves out 0, the [なし] entry that the multiple output tab does list.
KeyOutputTab::KeyOutputTab()
    : ValuePage({DecodeKeyOutputSetting, DefaultKeyOutputSetting, EncodeKeyOutputSetting}),
      selector_(new KeyModifierSelector({.Prefix = QStringLiteral("KO_"),
                                         .Suffix = {},
                                         .ListParent = this,
                                         .ModifierParent = this,
                                         .FirstCode = 1,
                                         .LastCode = HighestUsageID,
                                         .SelectKeyCaption = WindowTexts::tr("キーを選択"),
                                         .SelectKeyLabel = {197, 23},
                                         .List = {174, 39, 282, 88},
                                         .ExplanationLabel = {197, 130},
                                         .Explanation = {174, 146, 282, 45},
                                         .RadioX = 212,
                                         .RadioRows = {219, 244, 266},
                                         .Boxes = {.Prefix = QStringLiteral("KO_"),
                                                   .Suffix = {},
                                                   .LeftX = 140,
                                                   .RightX = 364,
                                                   .Rows = {305, 328, 351, 374},
                                                   .ColumnsLabelled = false}})) {
  selector_->Keys().Fill();
  // Filling the list comes first, so its signals do not arrive here; the explicit update then
  // gives the first verdict.
  connect(selector_, &KeyModifierSelector::ValidityInputChanged, this, &KeyOutputTab::UpdateWriteEnabled);
  UpdateWriteEnabled();
}

void KeyOutputTab::Show(const KeyOutputSetting& value) {
  selector_->Show(value.Selection);
  // The verdict is taken once the whole selection is in place, even if loading it emitted no
  // signal.
  UpdateWriteEnabled();
}

KeyOutputSetting KeyOutputTab::Take() const { return {selector_->Take()}; }

void KeyOutputTab::UpdateWriteEnabled() { SetWriteEnabled(selector_->Valid()); }

}  // namespace tredlix
