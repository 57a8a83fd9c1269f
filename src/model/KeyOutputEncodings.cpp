#include "model/KeyOutputEncodings.h"

#include "model/KeyUsageTable.h"

namespace tredlix {

namespace {

constexpr std::uint8_t KeyOutputFallbackKey = 4;             // "a"
constexpr std::uint8_t ContinuousKeyOutputFallbackKey = 79;  // right arrow
constexpr std::uint8_t OutputAtChangeFallbackKey = 53;       // 半角/全角

constexpr std::uint8_t PushingBit = 1;
constexpr std::uint8_t ReleasingBit = 2;

KeySelection PlainKey(std::uint8_t key) { return KeySelection{KeySelectionForm::WithoutModifiers, 0, key}; }

// Modes 0 and 5 keep their modifier byte at 0 and their key at 1, and take usage IDs only.
KeySelection DecodeLeadingKeySelection(PedalSetting& setting, std::uint8_t fallbackKey) {
  auto& data = setting.CommonData;
  if (data[0] == 0 && data[1] == 0) {
    data[1] = fallbackKey;
  }
  if (data[1] > HighestUsageID) {
    data[1] = fallbackKey;
  }
  return DecodeKeySelection({data[0], data[1]});
}

void EncodeLeadingKeySelection(PedalSetting& setting, const KeySelection& selection) {
  const KeyBytes bytes = EncodeKeySelection(selection);
  setting.CommonData[0] = bytes.Modifiers;
  setting.CommonData[1] = bytes.Key;
}

}  // namespace

KeySelection DecodeKeySelection(KeyBytes bytes) {
  KeySelection selection;
  selection.Modifiers = bytes.Modifiers;
  if (bytes.Key != 0) {
    selection.Key = bytes.Key;
  }
  if (bytes.Key == 0) {
    selection.Form = KeySelectionForm::OnlyModifiers;
  } else if (bytes.Modifiers == 0) {
    selection.Form = KeySelectionForm::WithoutModifiers;
  } else {
    selection.Form = KeySelectionForm::WithModifiers;
  }
  return selection;
}

KeyBytes EncodeKeySelection(const KeySelection& selection) {
  const std::uint8_t key = selection.Key.value_or(0);
  switch (selection.Form) {
    case KeySelectionForm::WithoutModifiers:
      return {0, key};
    case KeySelectionForm::WithModifiers:
      return {selection.Modifiers, key};
    case KeySelectionForm::OnlyModifiers:
      return {selection.Modifiers, 0};
  }
  return {0, key};
}

KeyOutputSetting DecodeKeyOutputSetting(PedalSetting& setting) {
  return {DecodeLeadingKeySelection(setting, KeyOutputFallbackKey)};
}

KeyOutputSetting DefaultKeyOutputSetting() { return {PlainKey(KeyOutputFallbackKey)}; }

void EncodeKeyOutputSetting(PedalSetting& setting, const KeyOutputSetting& value) {
  setting.OutputMode = ModeKeyOutput;
  EncodeLeadingKeySelection(setting, value.Selection);
}

ContinuousKeyOutputSetting DecodeContinuousKeyOutputSetting(PedalSetting& setting) {
  ContinuousKeyOutputSetting value;
  value.Selection = DecodeLeadingKeySelection(setting, ContinuousKeyOutputFallbackKey);
  value.Rate = DecodeRateBlock(setting, RateMember::ContinuousKeyOutput);
  return value;
}

ContinuousKeyOutputSetting DefaultContinuousKeyOutputSetting() {
  return {PlainKey(ContinuousKeyOutputFallbackKey), DefaultRateSetting(RateMember::ContinuousKeyOutput)};
}

void EncodeContinuousKeyOutputSetting(PedalSetting& setting, const ContinuousKeyOutputSetting& value) {
  setting.OutputMode = ModeContinuousKeyOutput;
  EncodeLeadingKeySelection(setting, value.Selection);
  EncodeRateBlock(setting, RateMember::ContinuousKeyOutput, value.Rate);
}

OutputAtChangeSetting DecodeOutputAtChangeSetting(PedalSetting& setting) {
  auto& data = setting.CommonData;
  if (data[0] == 0 || data[0] > (PushingBit | ReleasingBit)) {
    data[0] = PushingBit | ReleasingBit;
  }
  if (data[1] == 0 && data[2] == 0) {
    data[2] = OutputAtChangeFallbackKey;
  }
  if (data[3] == 0 && data[4] == 0) {
    data[4] = OutputAtChangeFallbackKey;
  }
  if (data[2] > LastClickCode) {
    data[2] = OutputAtChangeFallbackKey;
  }
  if (data[4] > LastClickCode) {
    data[4] = OutputAtChangeFallbackKey;
  }

  OutputAtChangeSetting value;
  value.Pushing = {(data[0] & PushingBit) != 0, DecodeKeySelection({data[1], data[2]})};
  value.Releasing = {(data[0] & ReleasingBit) != 0, DecodeKeySelection({data[3], data[4]})};
  return value;
}

OutputAtChangeSetting DefaultOutputAtChangeSetting() {
  const ChangeOutput side{true, PlainKey(OutputAtChangeFallbackKey)};
  return {side, side};
}

void EncodeOutputAtChangeSetting(PedalSetting& setting, const OutputAtChangeSetting& value) {
  auto& data = setting.CommonData;
  setting.OutputMode = ModeOutputAtChange;
  data[0] = static_cast<std::uint8_t>((value.Pushing.Enabled ? PushingBit : 0) |
                                      (value.Releasing.Enabled ? ReleasingBit : 0));
  const KeyBytes pushing = value.Pushing.Enabled ? EncodeKeySelection(value.Pushing.Selection) : KeyBytes{};
  const KeyBytes releasing = value.Releasing.Enabled ? EncodeKeySelection(value.Releasing.Selection) : KeyBytes{};
  data[1] = pushing.Modifiers;
  data[2] = pushing.Key;
  data[3] = releasing.Modifiers;
  data[4] = releasing.Key;
}

}  // namespace tredlix
