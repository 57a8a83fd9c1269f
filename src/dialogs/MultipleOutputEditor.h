#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/MultipleOutputEncoding.h"

namespace tredlix {

// The series of the multiple output page while the user edits it: up to ten outputs of up
// to six keys or click actions each, with the counters that name the next new keys. No
// widgets: the page shows this state and turns the user's actions into these operations.
class MultipleOutputEditor {
 public:
  // Warnings an operation asks the page to show.
  enum class Message {
    CountStaysOneAfterNone,  // a new key count for an output whose key 1 is none: the count stays 1
    NoneOnlyAsKeyOne,        // none chosen for key 2 to 6: refused
    NoneShortensOutput,      // none chosen for key 1 of a longer output: the output keeps key 1 only
    ButtonAlreadyInOutput,   // a press or release of a button the output already clicks: refused
  };

  // One output, key 1 none, as a fresh page holds it before any load.
  MultipleOutputEditor();

  // A stored series; new outputs start again at "a", new keys at "2".
  void Load(const MultipleSimultaneousOutputSetting& value);
  // The series offered for another mode, with the counters its making has moved on.
  void LoadDefault();
  // The series into the value's outputs, keys and key counts.
  void Fill(MultipleSimultaneousOutputSetting& value) const;

  void Add();
  void Insert();
  void Delete();
  void SelectOutput(int position);
  void SetModifiers(std::uint8_t modifiers);
  void SelectKeyNumber(int key);
  std::optional<Message> SetKeyCount(int count);
  std::optional<Message> ChooseKey(int usage);

  int NumberOfOutput() const { return numberOfOutput_; }
  int SelectedOutput() const { return selectedOutput_; }
  const KeyEntry& Output(int position) const { return keyData_.at(static_cast<std::size_t>(position)); }
  int NumberOfKeys(int position) const { return numberOfKeys_.at(static_cast<std::size_t>(position)); }
  int SelectedKey(int position) const { return selectedKey_.at(static_cast<std::size_t>(position)); }
  // The code of the selected output's selected key.
  std::uint8_t SelectedKeyCode() const;
  int NewKeyNumber(int position) const { return newKeyNumber_.at(static_cast<std::size_t>(position)); }
  // The key the next new output starts with.
  std::uint8_t NewOutputKey() const { return newOutputCharacter_; }

 private:
  void Reset();
  void NewOutput(std::size_t position);
  void MoveOutput(std::size_t from, std::size_t to);
  void ClearOutput(std::size_t position);
  std::size_t Selected() const { return static_cast<std::size_t>(selectedOutput_); }

  std::array<KeyEntry, MaxNumberOfOutput> keyData_{};
  std::array<int, MaxNumberOfOutput> numberOfKeys_{};
  std::array<int, MaxNumberOfOutput> selectedKey_{};
  // Belongs to the list position, not to the output that stands there.
  std::array<int, MaxNumberOfOutput> newKeyNumber_{};
  std::uint8_t newOutputCharacter_ = 0;
  int numberOfOutput_ = 1;
  int selectedOutput_ = 0;
};

}  // namespace tredlix
