// Feeds arbitrary records through every codec, the normalisation and the description.
// Input: mode byte, 13 CommonData bytes, 63 AdditionalData bytes, pedal count, pedal index;
// missing bytes read as 0.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/KeyOutputEncodings.h"
#include "model/MouseOutputEncodings.h"
#include "model/MultipleOutputEncoding.h"
#include "model/NormalizeSetting.h"
#include "model/PedalDescription.h"

namespace {

using namespace tredlix;

// Hands out the input front to back. Past the end it gives 0 and stays where it is, so even an
// empty input fills a whole record.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Next() { return position_ < size_ ? data_[position_++] : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// Aborts by itself instead of using assert, so the checks also hold in builds that define NDEBUG.
void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// Decoding twice gives what the first decoding wrote back; encoding leaves what another
// mode would need: AdditionalData belongs to mode 9 alone.
template <typename Decode, typename Encode>
void RoundTrip(const PedalSetting& original, Decode decode, Encode encode, bool ownsAdditionalData) {
  // Works on a copy, since decoding may rewrite the record; the original is kept for the
  // comparison at the end.
  PedalSetting setting = original;
  const auto value = decode(setting);
  PedalSetting decodedAgain = setting;
  Require(decode(decodedAgain) == value);
  Require(decodedAgain == setting);
  encode(setting, value);
  if (!ownsAdditionalData) {
    // Compared with the record as it was before decoding, so a stray write by either decode or
    // encode is caught.
    Require(setting.AdditionalData == original.AdditionalData);
  }
  (void)PedalContents(setting, Language::Japanese);
  (void)PedalContents(setting, Language::English);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  PedalSetting record;
  // The order of these reads fixes the input layout, and saved inputs depend on it: mode at offset
  // 0, CommonData from 1, AdditionalData from 14, pedal count at 77, pedal index at 78.
  record.OutputMode = input.Next();
  for (auto& byte : record.CommonData) {
    byte = input.Next();
  }
  for (auto& byte : record.AdditionalData) {
    byte = input.Next();
  }
  const int numberOfPedals = input.Next();
  // The signed cast lets negative indexes through: byte 0xFF becomes -1.
  const int pedalNo = static_cast<std::int8_t>(input.Next());

  // One more byte, at offset 79, picks the language by its lowest bit; a missing byte means
  // Japanese.
  const Language language = (input.Next() & 1) != 0 ? Language::English : Language::Japanese;
  (void)GetPedalName(pedalNo, numberOfPedals, language);
  (void)PedalContents(record, language);

  // Each codec gets the same record whatever its OutputMode, so decoders also meet bytes meant for
  // other modes.
  RoundTrip(record, DecodeKeyOutputSetting, EncodeKeyOutputSetting, false);
  RoundTrip(record, DecodeContinuousKeyOutputSetting, EncodeContinuousKeyOutputSetting, false);
  RoundTrip(record, DecodeOutputAtChangeSetting, EncodeOutputAtChangeSetting, false);
  RoundTrip(record, DecodeClickSetting, EncodeClickSetting, false);
  RoundTrip(record, DecodeModifierPlusClickSetting, EncodeModifierPlusClickSetting, false);
  RoundTrip(record, DecodePointerMoveSetting, EncodePointerMoveSetting, false);
  RoundTrip(record, DecodeWheelRotationSetting, EncodeWheelRotationSetting, false);
  RoundTrip(record, DecodeContinuousClickSetting, EncodeContinuousClickSetting, false);
  RoundTrip(record, DecodeMultipleSimultaneousOutputSetting, EncodeMultipleSimultaneousOutputSetting, true);

  PedalSetting normalized = record;
  // A successful normalization keeps the mode, and a second one changes nothing more.
  if (NormalizeAsConfirmed(normalized)) {
    Require(normalized.OutputMode == record.OutputMode);
    PedalSetting again = normalized;
    Require(NormalizeAsConfirmed(again));
    Require(again == normalized);
  } else {
    // A refused record must come back untouched.
    Require(normalized == record);
  }
  (void)PedalContents(normalized, language);
  return 0;
}
