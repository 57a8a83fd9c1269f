#pragma once

#include <array>
#include <memory>
#include <optional>

#include "dialogs/MultipleOutputEditor.h"
#include "dialogs/ValuePage.h"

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
class MultipleOutputTab : public ValuePage<MultipleSimultaneousOutputSetting> {
  Q_OBJECT

 public:
  explicit MultipleOutputTab(UiPrompts& prompts);
  ~MultipleOutputTab() override;

  // The editor holds the series; the default also moves on its counters of new names.
  void LoadDecoded(PedalSetting& setting) override;
  void LoadDefault() override;

 private:
  void BuildSeriesControls();
  void BuildContentsOfOutput();
  void Connect();
  // The times and the repetition of the value, the series as the editor holds it.
  void Show(const MultipleSimultaneousOutputSetting& value) override;
  MultipleSimultaneousOutputSetting Take() const override;
  // Runs an editing operation unless the controls are being refreshed, shows its message, refreshes.
  template <class Operation>
  void Edit(Operation operation);
  void ChooseListedKey();
  void ShowMessage(std::optional<MultipleOutputEditor::Message> message);
  // The series and the selected output as the editor holds them; signals meanwhile edit nothing.
  void ShowEditor();
  void ShowOutputTexts();
  void WarnOfZeroInterval(int intervalTime);

  UiPrompts& prompts_;
  MultipleOutputEditor editor_;
  bool changing_ = false;
  std::optional<std::uint8_t> refusedCode_;  // while a key press that chose it is still being handled

  QListWidget* outputList_ = nullptr;
  QPushButton* addButton_ = nullptr;
  QPushButton* insertButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
  QSpinBox* onTime_ = nullptr;
  QSpinBox* intervalTime_ = nullptr;
  RepeatGroup* repeat_ = nullptr;
  QRadioButton* unitOutput_ = nullptr;
  QRadioButton* unitSeries_ = nullptr;
  QGroupBox* contentsOfOutput_ = nullptr;
  QSpinBox* numberOfKeys_ = nullptr;
  ModifierBoxes* modifiers_ = nullptr;
  QLabel* whichKeyLabel_ = nullptr;
  std::array<QRadioButton*, MaxKeysPerOutput> keyNumbers_{};
  std::unique_ptr<KeyList> keys_;
  QPlainTextEdit* explanation_ = nullptr;
};

}  // namespace tredlix
