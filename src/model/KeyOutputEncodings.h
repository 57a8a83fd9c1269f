/*
 * Declares the key settings of three output modes and, for each, a decoder, a default and an
 * encoder. KeySelection is the form a user chooses; KeyBytes is the pair stored in a record, and
 * the two are converted into each other by DecodeKeySelection and EncodeKeySelection.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "model/PedalSetting.h"
#include "model/RateBlock.h"

namespace tredlix {

// Says which of Modifiers and Key take part in the encoding.
enum class KeySelectionForm : std::uint8_t { WithoutModifiers, WithModifiers, OnlyModifiers };

// One key and its modifiers, as the key output tabs choose them.
struct KeySelection {
  KeySelectionForm Form = KeySelectionForm::WithoutModifiers;
  std::uint8_t Modifiers = 0;
  // Empty when no key is chosen; encoded as 0.
  std::optional<std::uint8_t> Key;

  bool operator==(const KeySelection&) const = default;
};

struct KeyOutputSetting {
  KeySelection Selection;

  bool operator==(const KeyOutputSetting&) const = default;
};

struct ContinuousKeyOutputSetting {
  KeySelection Selection;
  RateSetting Rate;

  bool operator==(const ContinuousKeyOutputSetting&) const = default;
};

// One side of a pedal movement; a disabled side keeps its Selection here, but loses it in the
// record.
struct ChangeOutput {
  bool Enabled = true;
  KeySelection Selection;

  bool operator==(const ChangeOutput&) const = default;
};

struct OutputAtChangeSetting {
  ChangeOutput Pushing;
  ChangeOutput Releasing;

  bool operator==(const OutputAtChangeSetting&) const = default;
};

struct KeyBytes {
  std::uint8_t Modifiers = 0;
  std::uint8_t Key = 0;

  bool operator==(const KeyBytes&) const = default;
};

// Works on the bytes as given, without the repair that the mode decoders do first.
KeySelection DecodeKeySelection(KeyBytes bytes);
KeyBytes EncodeKeySelection(const KeySelection& selection);

// Mode 0.
KeyOutputSetting DecodeKeyOutputSetting(PedalSetting& setting);
KeyOutputSetting DefaultKeyOutputSetting();
// Also switches the record to this mode, as the other two encoders do for theirs.
void EncodeKeyOutputSetting(PedalSetting& setting, const KeyOutputSetting& value);

// Mode 5.
ContinuousKeyOutputSetting DecodeContinuousKeyOutputSetting(PedalSetting& setting);
ContinuousKeyOutputSetting DefaultContinuousKeyOutputSetting();
void EncodeContinuousKeyOutputSetting(PedalSetting& setting, const ContinuousKeyOutputSetting& value);

// Mode 10.
OutputAtChangeSetting DecodeOutputAtChangeSetting(PedalSetting& setting);
OutputAtChangeSetting DefaultOutputAtChangeSetting();
void EncodeOutputAtChangeSetting(PedalSetting& setting, const OutputAtChangeSetting& value);

}  // namespace tredlix
