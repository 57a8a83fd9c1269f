#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "dialogs/SettingDialog.h"
#include "model/StandardEncoding.h"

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
class StandardSettingDialog : public SettingDialog {
  Q_OBJECT

 public:
  explicit StandardSettingDialog(DialogContext context, QWidget* parent = nullptr);

  // Shows the setting; one outside the standard asks the user whether to go on. False when the
  // dialog must not be shown.
  bool Load(const PedalSetting& setting, const EditedPedal& pedal);

  // Whether the record the last load showed lies within what this dialog can show.
  bool WithinStandard() const { return withinStandard_; }

 protected:
  bool LoadContents() override;

 private:
  void BuildKeyboardPage(QWidget& page);
  void BuildMousePage(QWidget& page);
  void SetTabOrder();
  void Connect();

  void FillKeyList();
  void LoadKeyOutput(const KeySelection& key);
  void LoadClick(const StandardSetting& shown);
  bool AskToGoOnOutsideStandard();

  void ShowKeyExplanation();
  void UpdateKeyboardControls();
  void UpdateKeyboardWritable();
  void UpdateMouseWritable();
  void UpdateWriteButton();
  void WriteAndClose();
  void CancelAndClose();

  // The list item chosen; nothing when the list has no selection.
  std::optional<int> SelectedKeyIndex() const;
  bool AnyModifierChecked() const;
  std::uint8_t CheckedModifiers() const;

  bool keyboardWritable_ = false;
  bool mouseWritable_ = false;
  bool withinStandard_ = false;
  std::array<std::int32_t, 232> usageIdOfRow_{};

  QTabWidget* outputModeTabs_;
  QWidget* keyboardPage_;
  QWidget* mousePage_;
  QListWidget* keyList_ = nullptr;
  QLabel* explanationLabel_ = nullptr;
  QPlainTextEdit* explanation_ = nullptr;
  QRadioButton* withoutModifiers_ = nullptr;
  QRadioButton* withModifiers_ = nullptr;
  QRadioButton* onlyModifiers_ = nullptr;
  std::array<QCheckBox*, 4> modifierBoxes_{};  // Ctrl, Shift, Alt, Windows Key: bits 0..3
  QRadioButton* leftClick_ = nullptr;
  QRadioButton* rightClick_ = nullptr;
  QRadioButton* middleClick_ = nullptr;
  QRadioButton* doubleClick_ = nullptr;
  QPushButton* writeButton_;
  QPushButton* cancelButton_;
};

}  // namespace tredlix
