#pragma once

#include <array>
#include <optional>

#include "dialogs/SettingDialog.h"

class QPushButton;
class QTabWidget;

namespace tredlix {

class SettingTab;

// The advanced setting dialog: any of the eleven output modes on nine pages. The main
// window keeps one per pedal and shows it again as the user left it.
class formAdvancedSettingC : public SettingDialog {
  Q_OBJECT

 public:
  static constexpr int TabCount = 9;

  formAdvancedSettingC(DialogContext context, QWidget* parent = nullptr);

  // The page that shows a mode; none for a mode above 10.
  static std::optional<int> TabOfMode(std::uint8_t OutputMode);

 protected:
  bool LoadContents() override;
  void showEvent(QShowEvent* event) override;

 private:
  bool formAdvancedSettingC_Load();
  void formAdvancedSettingC_Shown();
  void Change_buttonWriteToTredlix_Enabled();
  void buttonWriteToTredlix_Click();
  void buttonCancel_Click();

  QTabWidget* tabcontrolOutputMode;
  std::array<SettingTab*, TabCount> tabs_{};
  QPushButton* buttonWriteToTredlix;
  QPushButton* buttonCancel;
};

}  // namespace tredlix
