#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "dialogs/SettingDialog.h"

class QPushButton;
class QTabWidget;

namespace tredlix {

class SettingTab;

enum class AdvancedLoad {
  AsLeft,            // a dialog the window kept: the pages as the user left them
  FromRecord,        // the page of the setting's mode shows it, every other page its default
  FromSettingsFile,  // as FromRecord, then asks the user to check what a settings file brought
};

// The advanced setting dialog: any of the eleven output modes on nine pages. The main
// window keeps one per pedal and shows it again as the user left it. A page's controls are
// built when it is first on display, so that the dialog opens at once.
class AdvancedSettingDialog : public SettingDialog {
  Q_OBJECT

 public:
  explicit AdvancedSettingDialog(DialogContext context, QWidget* parent = nullptr);

  // False when the dialog must not be shown.
  bool Load(const PedalSetting& setting, const EditedPedal& pedal, AdvancedLoad how);

  // The page that shows a mode; none for a mode above 10.
  static std::optional<int> TabOfMode(std::uint8_t outputMode);

 protected:
  bool LoadContents() override;
  void showEvent(QShowEvent* event) override;

 private:
  // After a load from a settings file: asks the user to check the dialog and write.
  void ShowSettingsFileMessage();
  void UpdateWriteButton();
  void WriteAndHide();
  void CancelAndHide();
  SettingTab& ShownTab() const;
  SettingTab& BuildTab(std::size_t index);
  // Builds the page on its first display.
  void TurnToPage(int index);

  QTabWidget* outputModeTabs_;
  std::vector<QWidget*> pages_;
  std::vector<SettingTab*> tabs_;  // null while a page has not been on display
  QPushButton* writeButton_;
  QPushButton* cancelButton_;
  AdvancedLoad how_ = AdvancedLoad::FromRecord;
};

}  // namespace tredlix
