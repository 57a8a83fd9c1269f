#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "dialogs/SettingDialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace tredlix {

// The standard setting dialog: one key of the standard list with or without the
// left-hand modifiers, the modifiers alone, or one click. A new one for every opening.
class formStandardSettingC : public SettingDialog {
  Q_OBJECT

 public:
  formStandardSettingC(DialogContext context, QWidget* parent = nullptr);

  bool WithinStandard() const { return WithinStandard_; }

 protected:
  bool LoadContents() override;

 private:
  void BuildKeyboardPage(QWidget& page);
  void BuildMousePage(QWidget& page);
  void SetTabOrder();
  void Connect();

  bool formStandardSettingC_Load();
  void FillKeyList();
  void LoadKeyOutput();
  void LoadClick(std::uint8_t OutputMode);
  bool AskToGoOnOutsideStandard();

  void listboxKeys_SelectedIndexChanged();
  void radiobuttonWithoutWithOnlyModifiers_CheckedChanged();
  void checkboxModifiers_CheckedChanged();
  void radiobuttonClick_CheckedChanged();
  void tabcontrolOutputMode_SelectedIndexChanged();
  void buttonWriteToTredlix_Click();
  void buttonCancel_Click();

  void Change_K_Controls_Enabled();
  void Change_K_buttonWriteToTredlix_Enabled();
  void Change_buttonWriteToTredlix_Enabled();

  // The list item chosen; nothing when the list has no selection.
  std::optional<int> SelectedKeyIndex() const;
  bool AnyModifierChecked() const;
  std::uint8_t CheckedModifiers() const;

  bool K_buttonWriteToTredlix_Enabled = false;
  bool M_buttonWriteToTredlix_Enabled = false;
  bool WithinStandard_ = false;
  std::array<std::int32_t, 232> IndexToUsageID{};

  QTabWidget* tabcontrolOutputMode;
  QWidget* tabpageKeyboard;
  QWidget* tabpageMouse;
  QListWidget* listboxKeys = nullptr;
  QLabel* labelExplanation = nullptr;
  QPlainTextEdit* textboxExplanation = nullptr;
  QRadioButton* radiobuttonWithoutModifiers = nullptr;
  QRadioButton* radiobuttonWithModifiers = nullptr;
  QRadioButton* radiobuttonOnlyModifiers = nullptr;
  std::array<QCheckBox*, 4> checkboxModifiers{};  // Ctrl, Shift, Alt, Windows Key: bits 0..3
  QRadioButton* radiobuttonLeftClick = nullptr;
  QRadioButton* radiobuttonRightClick = nullptr;
  QRadioButton* radiobuttonMiddleClick = nullptr;
  QRadioButton* radiobuttonDoubleClick = nullptr;
  QPushButton* buttonWriteToTredlix;
  QPushButton* buttonCancel;
};

}  // namespace tredlix
