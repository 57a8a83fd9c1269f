/*
 * Translates between the raw bytes of a pedal record and the key settings of modes 0, 5 and 10.
 * Decoding first repairs unusable bytes in the record itself, which is why the decoders take it by
 * non-const reference, and then reads the repaired bytes. Encoding sets the output mode and the
 * bytes belonging to it and leaves the others to their old values. The Default functions give the
 * settings without a record.
 */
#include "model/KeyOutputEncodings.h"

#include "model/KeyUsageTable.h"
#include "model/RecordLayout.h"

namespace tredlix {

namespace {

// Serves both as the mask of the two changes and as the highest value the change byte may hold.
constexpr std::uint8_t BothChanges = ChangePushingBit | ChangeReleasingBit;

KeySelection PlainKey(std::uint8_t key) { return KeySelection{KeySelectionForm::WithoutModifiers, 0, key}; }

KeyBytes ReadKeyBytes(const PedalSetting& setting, KeyPosition position) {
  return {setting.CommonData[position.ModifierByte], setting.CommonData[position.KeyByte]};
}

void WriteKeyBytes(PedalSetting& setting, KeyPosition position, KeyBytes bytes) {
  setting.CommonData[position.ModifierByte] = bytes.Modifiers;
  setting.CommonData[position.KeyByte] = bytes.Key;
}

// Neither a modifier nor a key, or a code above `highest`: the key becomes `fallback`.
void RepairKey(PedalSetting& setting, KeyPosition position, int highest, std::uint8_t fallback) {
  // A reference into the record, so the fallback is stored there. The modifier byte is kept:
  // modifiers with no key are a valid choice, and modifiers with a code that is too high are
  // joined by the fallback key.
  std::uint8_t& key = setting.CommonData[position.KeyByte];
  if ((setting.CommonData[position.ModifierByte] == 0 && key == NoKey) || key > highest) {
    key = fallback;
  }
}

// Modes 0 and 5 take usage IDs only.
KeySelection DecodeLeadingKeySelection(PedalSetting& setting, std::uint8_t fallbackKey) {
  // The repair has to come before the read, or the caller would get the unusable key while the
  // record already held the fallback.
  RepairKey(setting, LeadingKey, HighestUsageID, fallbackKey);
  return DecodeKeySelection(ReadKeyBytes(setting, LeadingKey));
}

void EncodeLeadingKeySelection(PedalSetting& setting, const KeySelection& selection) {
  WriteKeyBytes(setting, LeadingKey, EncodeKeySelection(selection));
}

}  // namespace

KeySelection DecodeKeySelection(KeyBytes bytes) {
  KeySelection selection;
  selection.Modifiers = bytes.Modifiers;
  // A key byte of 0 leaves Key empty, so "no key" is told apart from a chosen code.
  if (bytes.Key != 0) {
    selection.Key = bytes.Key;
  }
  // The key is tested before the modifiers. {0, 4} gives WithoutModifiers, {2, 4} WithModifiers
  // and {2, 0} OnlyModifiers; {0, 0} gives OnlyModifiers too, with no modifier set.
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
  // Form decides which bytes count, and the unused part is written as 0: a selection with
  // Modifiers 2 and Key 4 gives {0, 4} as WithoutModifiers and {2, 0} as OnlyModifiers. Leftovers
  // of an earlier choice therefore do not reach the record.
  switch (selection.Form) {
    case KeySelectionForm::WithoutModifiers:
      return {0, key};
    case KeySelectionForm::WithModifiers:
      return {selection.Modifiers, key};
    case KeySelectionForm::OnlyModifiers:
      return {selection.Modifiers, 0};
  }
  // Reached only by a Form that is none of the three enumerators.
  return {0, key};
}

KeyOutputSetting DecodeKeyOutputSetting(PedalSetting& setting) { return {DecodeLeadingKeySelection(setting, UsageA)}; }

KeyOutputSetting DefaultKeyOutputSetting() { return {PlainKey(UsageA)}; }

void EncodeKeyOutputSetting(PedalSetting& setting, const KeyOutputSetting& value) {
  setting.OutputMode = ModeKeyOutput;
  EncodeLeadingKeySelection(setting, value.Selection);
}

ContinuousKeyOutputSetting DecodeContinuousKeyOutputSetting(PedalSetting& setting) {
  ContinuousKeyOutputSetting value;
  value.Selection = DecodeLeadingKeySelection(setting, UsageRightArrow);
  value.Rate = DecodeRateBlock(setting, RateMember::ContinuousKeyOutput);
  return value;
}

ContinuousKeyOutputSetting DefaultContinuousKeyOutputSetting() {
  return {PlainKey(UsageRightArrow), DefaultRateSetting(RateMember::ContinuousKeyOutput)};
}

void EncodeContinuousKeyOutputSetting(PedalSetting& setting, const ContinuousKeyOutputSetting& value) {
  setting.OutputMode = ModeContinuousKeyOutput;
  EncodeLeadingKeySelection(setting, value.Selection);
  EncodeRateBlock(setting, RateMember::ContinuousKeyOutput, value.Rate);
}

OutputAtChangeSetting DecodeOutputAtChangeSetting(PedalSetting& setting) {
  std::uint8_t& changes = setting.CommonData[ChangeBitsByte];
  // 0 would mean that neither change outputs anything, and a value above the mask has bits with no
  // meaning here; both are replaced by "both changes" in the record.
  if (changes == 0 || changes > BothChanges) {
    changes = BothChanges;
  }
  // Either side takes click codes too.
  RepairKey(setting, PushingKey, LastClickCode, UsageHankakuZenkaku);
  RepairKey(setting, ReleasingKey, LastClickCode, UsageHankakuZenkaku);

  OutputAtChangeSetting value;
  // Both sides are decoded even when their bit is off, so a disabled side still carries a
  // selection to show.
  value.Pushing = {(changes & ChangePushingBit) != 0, DecodeKeySelection(ReadKeyBytes(setting, PushingKey))};
  value.Releasing = {(changes & ChangeReleasingBit) != 0, DecodeKeySelection(ReadKeyBytes(setting, ReleasingKey))};
  return value;
}

OutputAtChangeSetting DefaultOutputAtChangeSetting() {
  const ChangeOutput side{true, PlainKey(UsageHankakuZenkaku)};
  return {side, side};
}

void EncodeOutputAtChangeSetting(PedalSetting& setting, const OutputAtChangeSetting& value) {
  setting.OutputMode = ModeOutputAtChange;
  // One bit for each enabled side. At least one has to be enabled for the byte to survive
  // decoding, which replaces 0.
  setting.CommonData[ChangeBitsByte] = static_cast<std::uint8_t>((value.Pushing.Enabled ? ChangePushingBit : 0) |
                                                                 (value.Releasing.Enabled ? ChangeReleasingBit : 0));
  // A disabled side is written as two zero bytes, whatever selection it still holds.
  WriteKeyBytes(setting, PushingKey, value.Pushing.Enabled ? EncodeKeySelection(value.Pushing.Selection) : KeyBytes{});
  WriteKeyBytes(setting, ReleasingKey,
                value.Releasing.Enabled ? EncodeKeySelection(value.Releasing.Selection) : KeyBytes{});
}

}  // namespace tredlix
