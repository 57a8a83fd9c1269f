/*
 * Turns a range of key codes into list entries and finds the code of a row by adding the first
 * code. Fill must run before Choose can select anything, and the rows must keep their order,
 * because only the position ties a row to its code.
 */
#include "dialogs/controls/KeyList.h"

#include <QListWidget>
#include <QStringList>

#include "model/KeyUsageTable.h"
#include "ui/DisplayLanguage.h"
#include "ui/TextConversion.h"
#include "ui/WindowTexts.h"

namespace tredlix {

QString KeyList::EntryText(int code) {
  const QString name = ToQString(GetKeyName(code, DisplayLanguage()));
  if (code >= FirstClickCode) {
    return WindowTexts::tr("(マウスクリック) ") + name;
  }
  return QStringLiteral("(UsageID:") + QString::number(code) + QStringLiteral(") ") + name;
}

void KeyList::Fill() {
  list_.clear();
  QStringList entries;
  // Both ends count: codes 1 to 231 make 231 entries.
  entries.reserve(lastCode_ - firstCode_ + 1);
  for (int code = firstCode_; code <= lastCode_; ++code) {
    entries.append(EntryText(code));
  }
  list_.addItems(entries);  // one insertion for the model and the view, not one per key
}

std::uint8_t KeyList::ChosenCode() const {
  const auto chosen = list_.selectedItems();
  // With a first code of 1, row 3 gives code 4.
  return chosen.isEmpty() ? 0 : static_cast<std::uint8_t>(firstCode_ + list_.row(chosen.constFirst()));
}

void KeyList::Choose(int code) {
  if (code < firstCode_ || code > lastCode_) {
    list_.clearSelection();
    return;
  }
  // ClearAndSelect also selects the row, which ChosenCode relies on.
  list_.setCurrentRow(code - firstCode_, QItemSelectionModel::ClearAndSelect);
}

}  // namespace tredlix
