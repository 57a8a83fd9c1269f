#include "dialogs/MultipleOutputEditor.h"

#include <algorithm>

#include "model/KeyUsageTable.h"

namespace tredlix {
namespace {

constexpr std::uint8_t None = 0;
constexpr std::uint8_t FirstLetter = 4;  // "a"
constexpr std::uint8_t LastLetter = 29;  // "z"
constexpr int FirstDigit = 30;           // "1"
constexpr int LastDigit = 39;            // "0"
constexpr int FirstNewDigit = 31;        // "2"

// The press and release of one button share a pair: (232, 233), (234, 235), (236, 237).
int ButtonPair(int code) { return (code - FirstClickCode) / 2; }
bool IsClick(int code) { return code >= FirstClickCode && code <= LastClickCode; }

}  // namespace

MultipleOutputEditor::MultipleOutputEditor() { Reset(); }

void MultipleOutputEditor::Reset() {
  MSO_KeyData = {};
  MSO_NumberOfKeys.fill(1);
  MSO_SelectedKey.fill(1);
  MSO_NewKeyNumber.fill(FirstNewDigit);
  MSO_NewOutputCharacter = FirstLetter;
  MSO_NumberOfOutput = 1;
  MSO_SelectedOutput = 0;
}

void MultipleOutputEditor::Load(const MultipleSimultaneousOutputSetting& value) {
  Reset();
  MSO_NumberOfOutput = std::clamp(value.NumberOfOutput, 1, static_cast<int>(MaxNumberOfOutput));
  for (std::size_t o = 0; o < static_cast<std::size_t>(MSO_NumberOfOutput); ++o) {
    MSO_KeyData[o] = value.KeyData[o];
    MSO_NumberOfKeys[o] = std::clamp(value.NumberOfKeys[o], 1, static_cast<int>(MaxKeysPerOutput));
  }
}

void MultipleOutputEditor::LoadDefault() {
  Load(DefaultMultipleSimultaneousOutputSetting());
  // The default's outputs took "a", "b" and "c", and its third output's second key took "2".
  MSO_NewOutputCharacter = FirstLetter + 3;
  MSO_NewKeyNumber[2] = FirstNewDigit + 1;
}

void MultipleOutputEditor::Fill(MultipleSimultaneousOutputSetting& value) const {
  value.NumberOfOutput = MSO_NumberOfOutput;
  value.KeyData = MSO_KeyData;
  value.NumberOfKeys = MSO_NumberOfKeys;
}

void MultipleOutputEditor::NewOutput(std::size_t position) {
  MSO_KeyData[position] = {};
  MSO_KeyData[position][1] = MSO_NewOutputCharacter;
  MSO_NewOutputCharacter = MSO_NewOutputCharacter == LastLetter ? FirstLetter : MSO_NewOutputCharacter + 1;
  MSO_NumberOfKeys[position] = 1;
  MSO_SelectedKey[position] = 1;
}

void MultipleOutputEditor::MoveOutput(std::size_t from, std::size_t to) {
  MSO_KeyData[to] = MSO_KeyData[from];
  MSO_NumberOfKeys[to] = MSO_NumberOfKeys[from];
  MSO_SelectedKey[to] = MSO_SelectedKey[from];
}

void MultipleOutputEditor::ClearOutput(std::size_t position) {
  MSO_KeyData[position] = {};
  MSO_NumberOfKeys[position] = 1;
  MSO_SelectedKey[position] = 1;
}

void MultipleOutputEditor::Add() {
  if (MSO_NumberOfOutput == static_cast<int>(MaxNumberOfOutput)) {
    return;
  }
  NewOutput(static_cast<std::size_t>(MSO_NumberOfOutput));
  ++MSO_NumberOfOutput;
}

void MultipleOutputEditor::Insert() {
  if (MSO_NumberOfOutput == static_cast<int>(MaxNumberOfOutput)) {
    return;
  }
  for (std::size_t o = static_cast<std::size_t>(MSO_NumberOfOutput); o > Selected(); --o) {
    MoveOutput(o - 1, o);
  }
  ++MSO_NumberOfOutput;
  NewOutput(Selected());
}

void MultipleOutputEditor::Delete() {
  if (MSO_NumberOfOutput == 1) {
    return;
  }
  const auto last = static_cast<std::size_t>(MSO_NumberOfOutput - 1);
  for (std::size_t o = Selected(); o < last; ++o) {
    MoveOutput(o + 1, o);
  }
  ClearOutput(last);
  --MSO_NumberOfOutput;
  MSO_SelectedOutput = std::min(MSO_SelectedOutput, MSO_NumberOfOutput - 1);
}

void MultipleOutputEditor::SelectOutput(int position) {
  MSO_SelectedOutput = std::clamp(position, 0, MSO_NumberOfOutput - 1);
}

void MultipleOutputEditor::SetModifiers(std::uint8_t modifiers) { MSO_KeyData[Selected()][0] = modifiers; }

void MultipleOutputEditor::SelectKeyNumber(int key) {
  MSO_SelectedKey[Selected()] = std::clamp(key, 1, MSO_NumberOfKeys[Selected()]);
}

std::optional<MultipleOutputEditor::Message> MultipleOutputEditor::SetKeyCount(int count) {
  const std::size_t o = Selected();
  KeyEntry& keys = MSO_KeyData[o];
  const int before = MSO_NumberOfKeys[o];
  int after = std::clamp(count, 1, static_cast<int>(MaxKeysPerOutput));
  std::optional<Message> message;
  if (keys[1] == None) {
    message = Message::CountAfterNone;
    after = 1;
  }
  MSO_NumberOfKeys[o] = after;
  MSO_SelectedKey[o] = std::min(MSO_SelectedKey[o], after);
  for (int k = after + 1; k <= before; ++k) {
    keys[static_cast<std::size_t>(k)] = None;
  }
  for (int k = before + 1; k <= after; ++k) {
    keys[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(MSO_NewKeyNumber[o]);
    MSO_NewKeyNumber[o] = MSO_NewKeyNumber[o] == LastDigit ? FirstDigit : MSO_NewKeyNumber[o] + 1;
  }
  return message;
}

std::optional<MultipleOutputEditor::Message> MultipleOutputEditor::ChooseKey(int usage) {
  const std::size_t o = Selected();
  KeyEntry& keys = MSO_KeyData[o];
  const int selected = MSO_SelectedKey[o];
  if (usage == None) {
    if (selected != 1) {
      return Message::NoneBeyondKeyOne;
    }
    const bool longer = MSO_NumberOfKeys[o] > 1;
    std::fill(keys.begin() + 1, keys.end(), None);
    MSO_NumberOfKeys[o] = 1;
    return longer ? std::optional(Message::NoneShortensOutput) : std::nullopt;
  }
  if (IsClick(usage)) {
    for (std::size_t k = 1; k <= MaxKeysPerOutput; ++k) {
      if (static_cast<int>(k) != selected && IsClick(keys[k]) && ButtonPair(keys[k]) == ButtonPair(usage)) {
        return Message::ButtonAlreadyClicks;
      }
    }
  }
  keys[static_cast<std::size_t>(selected)] = static_cast<std::uint8_t>(usage);
  return std::nullopt;
}

std::uint8_t MultipleOutputEditor::SelectedKeyCode() const {
  return MSO_KeyData[Selected()][static_cast<std::size_t>(MSO_SelectedKey[Selected()])];
}

std::string MultipleOutputEditor::BrokenInvariant() const {
  if (MSO_NumberOfOutput < 1 || MSO_NumberOfOutput > static_cast<int>(MaxNumberOfOutput)) {
    return "number of outputs " + std::to_string(MSO_NumberOfOutput);
  }
  if (MSO_SelectedOutput < 0 || MSO_SelectedOutput >= MSO_NumberOfOutput) {
    return "selected output " + std::to_string(MSO_SelectedOutput);
  }
  if (MSO_NewOutputCharacter < FirstLetter || MSO_NewOutputCharacter > LastLetter) {
    return "next output character " + std::to_string(MSO_NewOutputCharacter);
  }
  for (std::size_t o = 0; o < MaxNumberOfOutput; ++o) {
    const std::string output = "output " + std::to_string(o + 1) + ": ";
    const int count = MSO_NumberOfKeys[o];
    if (count < 1 || count > static_cast<int>(MaxKeysPerOutput)) {
      return output + "key count " + std::to_string(count);
    }
    if (MSO_SelectedKey[o] < 1 || MSO_SelectedKey[o] > count) {
      return output + "selected key " + std::to_string(MSO_SelectedKey[o]);
    }
    if (MSO_NewKeyNumber[o] < FirstDigit || MSO_NewKeyNumber[o] > LastDigit) {
      return output + "next key number " + std::to_string(MSO_NewKeyNumber[o]);
    }
    const KeyEntry& keys = MSO_KeyData[o];
    if (o >= static_cast<std::size_t>(MSO_NumberOfOutput)) {
      if (keys != KeyEntry{} || count != 1) {
        return output + "not cleared beyond the last output";
      }
      continue;
    }
    for (std::size_t k = 1; k <= MaxKeysPerOutput; ++k) {
      const bool listed = static_cast<int>(k) <= count;
      if (k >= 2 && listed && keys[k] == None) {
        return output + "key " + std::to_string(k) + " is none";
      }
      if (!listed && keys[k] != None) {
        return output + "key " + std::to_string(k) + " beyond the count";
      }
      if (keys[k] > LastClickCode) {
        return output + "key " + std::to_string(k) + " is no code";
      }
    }
  }
  return {};
}

}  // namespace tredlix
