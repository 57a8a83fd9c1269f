#pragma once

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "DialogFixture.h"
#include "dialogs/AdvancedSettingDialog.h"

namespace tredlix::testing {

// An advanced dialog over pedal 1's setting; helpers play the user by object name.
class AdvancedDialogFixture : public DialogFixture {
 public:
  // A new dialog loaded from this setting, as the main window makes one. By value: the setting
  // may be the one of the dialog this replaces.
  AdvancedSettingDialog& Open(PedalSetting setting, AdvancedLoad how = AdvancedLoad::FromRecord) {
    dialog = std::make_unique<AdvancedSettingDialog>(Context());
    EXPECT_TRUE(dialog->Load(setting, pedal, how));
    return *dialog;
  }
  // The same dialog loaded again, as the main window shows a kept one.
  bool LoadAgain(PedalSetting setting, AdvancedLoad how) { return dialog->Load(setting, pedal, how); }
  // The setting as loaded, or as written.
  const PedalSetting& Setting() const { return dialog->Setting(); }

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
  // Writes the tab on display into the setting.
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
