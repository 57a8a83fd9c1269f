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

// The advanced setting dialog: any of the eleven output modes on nine pages. The main
// window keeps one per pedal and shows it again as the user left it. A page's controls are
// built when it is first on display, so that the dialog opens at once.
class AdvancedSettingDialog : public SettingDialog {
  Q_OBJECT

 public:
  explicit AdvancedSettingDialog(DialogContext context, QWidget* parent = nullptr);

  // The page that shows a mode; none for a mode above 10.
  static std::optional<int> TabOfMode(std::uint8_t outputMode);

 protected:
  // A kept dialog loads nothing, unless a settings file was read into the pedal; otherwise
  // the page of the record's mode shows the decoded record and every other page its default.
  bool LoadContents() override;
  void showEvent(QShowEvent* event) override;

 private:
  // After a settings file was read into the pedal: asks the user to check the dialog and write.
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
};

}  // namespace tredlix
