#pragma once

#include <array>
#include <memory>
#include <optional>

#include "dialogs/MultipleOutputEditor.h"
#include "dialogs/SettingTab.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tredlix {

class KeyList;
class ModifierBoxes;
class RepeatGroup;
class UiPrompts;

// "複数（同時）出力": a series of up to ten outputs of up to six keys or click actions each,
// edited output by output and key by key.
class MultipleOutputTab : public SettingTab {
  Q_OBJECT

 public:
  explicit MultipleOutputTab(UiPrompts& prompts);
  ~MultipleOutputTab() override;

  void LoadDecoded(PedalSetting& setting) override;
  void LoadDefault() override;
  void Write(PedalSetting& setting) const override;

 private:
  void BuildSeriesControls();
  void BuildContentsOfOutput();
  void Connect();
  void Show(const MultipleSimultaneousOutputSetting& value);
  // Runs an editing operation unless the controls are being refreshed, shows its message, refreshes.
  template <class Operation>
  void Edit(Operation operation);
  void ShowMessage(std::optional<MultipleOutputEditor::Message> message);
  void MSO_SetControls();
  void ShowOutputTexts();
  void IntervalTimeChanged(int value);

  UiPrompts& prompts_;
  MultipleOutputEditor editor_;
  bool MSO_Changing = false;

  QListWidget* MSO_listboxOutput = nullptr;
  QPushButton* MSO_buttonAdd = nullptr;
  QPushButton* MSO_buttonInsert = nullptr;
  QPushButton* MSO_buttonDelete = nullptr;
  QSpinBox* MSO_numericupdownOnTime = nullptr;
  QSpinBox* MSO_numericupdownIntervalTime = nullptr;
  RepeatGroup* repeat_ = nullptr;
  QRadioButton* MSO_radiobuttonOutput = nullptr;
  QRadioButton* MSO_radiobuttonSeries = nullptr;
  QGroupBox* MSO_groupboxContentsOfOutput = nullptr;
  QSpinBox* MSO_numericupdownNumberOfKeys = nullptr;
  ModifierBoxes* modifiers_ = nullptr;
  QLabel* MSO_labelWhichKey = nullptr;
  std::array<QRadioButton*, MaxKeysPerOutput> keyNumbers_{};
  std::unique_ptr<KeyList> keys_;
  QPlainTextEdit* MSO_textboxExplanation = nullptr;
};

}  // namespace tredlix
