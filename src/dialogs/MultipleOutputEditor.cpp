/*
 * Keeps the series of outputs in parallel arrays indexed by list position, of which the first
 * numberOfOutput_ places are in use. Load or LoadDefault sets the state, the editing operations
 * change it in place, and Fill copies it out. Positions count from 0 but keys from 1, so key k
 * stands at index k of its entry. After each operation the selected output and the selected keys
 * lie within their counts, and the lookups rely on that.
 */
#include "dialogs/MultipleOutputEditor.h"

#include <algorithm>

#include "model/KeyUsageTable.h"
#include "model/RecordLayout.h"

namespace tredlix {
namespace {

// The press and release of one button share a pair: (232, 233), (234, 235), (236, 237).
int ButtonPair(int code) { return (code - FirstClickCode) / 2; }
bool IsClick(int code) { return code >= FirstClickCode && code <= LastClickCode; }

}  // namespace

MultipleOutputEditor::MultipleOutputEditor() { Reset(); }

void MultipleOutputEditor::Reset() {
  keyData_ = {};
  numberOfKeys_.fill(1);
  selectedKey_.fill(1);
  newKeyNumber_.fill(UsageDigit2);
  newOutputCharacter_ = UsageA;
  numberOfOutput_ = 1;
  selectedOutput_ = 0;
}

void MultipleOutputEditor::Load(const MultipleSimultaneousOutputSetting& value) {
  Reset();
  // Brings a stored count into range, 0 to 1 and 12 to 10, so the loop stays inside the arrays.
  numberOfOutput_ = std::clamp(value.NumberOfOutput, 1, static_cast<int>(MaxNumberOfOutput));
  for (std::size_t o = 0; o < static_cast<std::size_t>(numberOfOutput_); ++o) {
    keyData_[o] = value.KeyData[o];
    numberOfKeys_[o] = std::clamp(value.NumberOfKeys[o], 1, static_cast<int>(MaxKeysPerOutput));
  }
}

void MultipleOutputEditor::LoadDefault() {
  // Load resets both counters, so they can be moved on only after it.
  Load(DefaultMultipleSimultaneousOutputSetting());
  // The default's outputs took "a", "b" and "c", and its third output's second key took "2".
  newOutputCharacter_ = UsageA + 3;
  newKeyNumber_[2] = UsageDigit2 + 1;
}

void MultipleOutputEditor::Fill(MultipleSimultaneousOutputSetting& value) const {
  value.NumberOfOutput = numberOfOutput_;
  value.KeyData = keyData_;
  value.NumberOfKeys = numberOfKeys_;
}

void MultipleOutputEditor::NewOutput(std::size_t position) {
  keyData_[position] = {};
  keyData_[position][EntryFirstKeyByte] = newOutputCharacter_;
  // Deleting an output does not turn this counter back; after "z" it starts again at "a".
  newOutputCharacter_ = newOutputCharacter_ == UsageZ ? UsageA : newOutputCharacter_ + 1;
  numberOfKeys_[position] = 1;
  selectedKey_[position] = 1;
}

// newKeyNumber_ is not moved: an output shifted from position 0 to 1 goes on with the counter of
// position 1.
void MultipleOutputEditor::MoveOutput(std::size_t from, std::size_t to) {
  keyData_[to] = keyData_[from];
  numberOfKeys_[to] = numberOfKeys_[from];
  selectedKey_[to] = selectedKey_[from];
}

void MultipleOutputEditor::ClearOutput(std::size_t position) {
  keyData_[position] = {};
  numberOfKeys_[position] = 1;
  selectedKey_[position] = 1;
}

void MultipleOutputEditor::Add() {
  if (numberOfOutput_ == static_cast<int>(MaxNumberOfOutput)) {
    return;
  }
  NewOutput(static_cast<std::size_t>(numberOfOutput_));
  ++numberOfOutput_;
}

void MultipleOutputEditor::Insert() {
  if (numberOfOutput_ == static_cast<int>(MaxNumberOfOutput)) {
    return;
  }
  // Runs from the end down so that no output is overwritten before it is copied. With three
  // outputs and position 1 selected, 2 goes to 3, then 1 to 2, and the new output takes position
  // 1.
  for (std::size_t o = static_cast<std::size_t>(numberOfOutput_); o > Selected(); --o) {
    MoveOutput(o - 1, o);
  }
  ++numberOfOutput_;
  NewOutput(Selected());
}

void MultipleOutputEditor::Delete() {
  if (numberOfOutput_ == 1) {
    return;
  }
  const auto last = static_cast<std::size_t>(numberOfOutput_ - 1);
  for (std::size_t o = Selected(); o < last; ++o) {
    MoveOutput(o + 1, o);
  }
  ClearOutput(last);
  --numberOfOutput_;
  // Matters when the last output was selected: of three outputs with position 2 selected, the
  // selection drops to 1.
  selectedOutput_ = std::min(selectedOutput_, numberOfOutput_ - 1);
}

void MultipleOutputEditor::SelectOutput(int position) {
  selectedOutput_ = std::clamp(position, 0, numberOfOutput_ - 1);
}

void MultipleOutputEditor::SetModifiers(std::uint8_t modifiers) { keyData_[Selected()][EntryModifierByte] = modifiers; }

void MultipleOutputEditor::SelectKeyNumber(int key) {
  selectedKey_[Selected()] = std::clamp(key, 1, numberOfKeys_[Selected()]);
}

std::optional<MultipleOutputEditor::Message> MultipleOutputEditor::SetKeyCount(int count) {
  const std::size_t o = Selected();
  KeyEntry& keys = keyData_[o];
  const int before = numberOfKeys_[o];
  int after = std::clamp(count, 1, static_cast<int>(MaxKeysPerOutput));
  std::optional<Message> message;
  if (keys[EntryFirstKeyByte] == NoKey) {
    message = Message::CountStaysOneAfterNone;
    after = 1;
  }
  numberOfKeys_[o] = after;
  selectedKey_[o] = std::min(selectedKey_[o], after);
  // At most one of the two loops runs. Growing from 2 to 4 keys with the counter at "2" adds "2"
  // and "3"; shrinking clears the dropped keys but not the counter, so the next growth adds "4".
  for (int k = after + 1; k <= before; ++k) {
    keys[static_cast<std::size_t>(k)] = NoKey;
  }
  for (int k = before + 1; k <= after; ++k) {
    keys[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(newKeyNumber_[o]);
    newKeyNumber_[o] = newKeyNumber_[o] == UsageDigit0 ? UsageDigit1 : newKeyNumber_[o] + 1;
  }
  return message;
}

std::optional<MultipleOutputEditor::Message> MultipleOutputEditor::ChooseKey(int usage) {
  const std::size_t o = Selected();
  KeyEntry& keys = keyData_[o];
  const int selected = selectedKey_[o];
  if (usage == NoKey) {
    if (selected != 1) {
      return Message::NoneOnlyAsKeyOne;
    }
    const bool longer = numberOfKeys_[o] > 1;
    // Key 1 is the selected key here, so cutting the count to 1 keeps the selection in range.
    std::fill(keys.begin() + 1, keys.end(), NoKey);
    numberOfKeys_[o] = 1;
    return longer ? std::optional(Message::NoneShortensOutput) : std::nullopt;
  }
  if (IsClick(usage)) {
    // With 232 as key 1, choosing 233 for key 2 gives pair 0 twice and is refused, while 234 gives
    // pair 1 and is taken. The selected key is skipped, so 232 can itself be replaced by 233.
    for (std::size_t k = 1; k <= MaxKeysPerOutput; ++k) {
      if (static_cast<int>(k) != selected && IsClick(keys[k]) && ButtonPair(keys[k]) == ButtonPair(usage)) {
        return Message::ButtonAlreadyInOutput;
      }
    }
  }
  keys[static_cast<std::size_t>(selected)] = static_cast<std::uint8_t>(usage);
  return std::nullopt;
}

std::uint8_t MultipleOutputEditor::SelectedKeyCode() const {
  return keyData_[Selected()][static_cast<std::size_t>(selectedKey_[Selected()])];
}

}  // namespace tredlix
