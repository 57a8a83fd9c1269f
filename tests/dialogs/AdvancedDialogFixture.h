#pragma once

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "DialogFixture.h"
#include "dialogs/AdvancedSettingDialog.h"

namespace tredlix::testing {

// An advanced dialog over pedal 1's record; helpers play the user by object name.
class AdvancedDialogFixture : public DialogFixture {
 public:
  // A new dialog loaded from this record, as the main window makes one.
  AdvancedSettingDialog& Open(const PedalSetting& setting) {
    Record() = setting;
    state.AdvancedSettingExisting.at(Pedal) = false;
    dialog = std::make_unique<AdvancedSettingDialog>(DialogContext{state, prompts, log});
    EXPECT_TRUE(dialog->Load());
    return *dialog;
  }

  template <class T = QWidget>
  T& Get(const char* name) const {
    BuildPageOf(name);
    return FindIn<T>(*dialog, name);
  }
  // A page is built when first on display: a control not built yet is looked for as the user
  // would, by turning to each page, and then back.
  void BuildPageOf(const char* name) const {
    const auto built = [&] { return dialog->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr; };
    const int shown = Tabs().currentIndex();
    for (int page = 0; page < Tabs().count() && !built(); ++page) {
      Tabs().setCurrentIndex(page);
    }
    Tabs().setCurrentIndex(shown);
  }
  QTabWidget& Tabs() const { return FindIn<QTabWidget>(*dialog, "tabcontrolOutputMode"); }
  QPushButton& WriteButton() const { return FindIn<QPushButton>(*dialog, "buttonWriteToTredlix"); }
  void Click(const char* name) const { Get<QAbstractButton>(name).click(); }
  bool Checked(const char* name) const { return Get<QAbstractButton>(name).isChecked(); }
  void ShowTab(int index) const { Tabs().setCurrentIndex(index); }
  // Writes the tab on display into the record.
  void Write() const {
    EXPECT_TRUE(WriteButton().isEnabled());
    WriteButton().click();
  }

  // The text of the list's chosen entry; empty when none is chosen.
  QString Chosen(const char* list) const {
    const auto items = Get<QListWidget>(list).selectedItems();
    return items.isEmpty() ? QString() : items.constFirst()->text();
  }
  void Choose(const char* list, const QString& entry) const {
    auto& box = Get<QListWidget>(list);
    const auto items = box.findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << entry.toStdString();
    box.setCurrentItem(items.constFirst(), QItemSelectionModel::ClearAndSelect);
  }

  std::unique_ptr<AdvancedSettingDialog> dialog;
};

}  // namespace tredlix::testing
