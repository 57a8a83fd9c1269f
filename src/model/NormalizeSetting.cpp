/*
 * Rewrites a pedal record by decoding it and encoding the result straight back. The output mode
 * selects the decoder and encoder pair; RoundTrip runs them in that order on the same record.
 */
#include "model/NormalizeSetting.h"

#include "model/KeyOutputEncodings.h"
#include "model/MouseOutputEncodings.h"
#include "model/MultipleOutputEncoding.h"

namespace tredlix {

namespace {

// Decoding must come first, since the encoder overwrites the bytes it reads. The value is held
// separately in between, and a decoder may already repair the record while reading.
template <typename Decode, typename Encode>
void RoundTrip(PedalSetting& setting, Decode decode, Encode encode) {
  const auto value = decode(setting);
  encode(setting, value);
}

}  // namespace

bool NormalizeAsConfirmed(PedalSetting& setting) {
  switch (setting.OutputMode) {
    case ModeKeyOutput:
      RoundTrip(setting, DecodeKeyOutputSetting, EncodeKeyOutputSetting);
      return true;
    case ModeClick:
    // One value type serves both modes, and its DoubleClick flag carries the difference to the
    // encoder.
    case ModeDoubleClick:
      RoundTrip(setting, DecodeClickSetting, EncodeClickSetting);
      return true;
    case ModeModifierClick:
    case ModeModifierDoubleClick:
      RoundTrip(setting, DecodeModifierPlusClickSetting, EncodeModifierPlusClickSetting);
      return true;
    case ModeContinuousKeyOutput:
      RoundTrip(setting, DecodeContinuousKeyOutputSetting, EncodeContinuousKeyOutputSetting);
      return true;
    case ModePointerMove:
      RoundTrip(setting, DecodePointerMoveSetting, EncodePointerMoveSetting);
      return true;
    case ModeWheelRotation:
      RoundTrip(setting, DecodeWheelRotationSetting, EncodeWheelRotationSetting);
      return true;
    case ModeContinuousClick:
      RoundTrip(setting, DecodeContinuousClickSetting, EncodeContinuousClickSetting);
      return true;
    case ModeMultipleOutput:
      RoundTrip(setting, DecodeMultipleSimultaneousOutputSetting, EncodeMultipleSimultaneousOutputSetting);
      return true;
    case ModeOutputAtChange:
      RoundTrip(setting, DecodeOutputAtChangeSetting, EncodeOutputAtChangeSetting);
      return true;
    // No decoder has run here, so the record keeps its bytes.
    default:
      return false;
  }
}

}  // namespace tredlix
