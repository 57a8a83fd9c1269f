/*
 * Translates records to and from the reduced form of the standard setting dialog, using the key
 * output and click encoders for the bytes themselves. Decoding branches on the output mode and
 * reports through WithinStandard whether the dialog can show the record unchanged.
 */
#include "model/StandardEncoding.h"

#include "model/KeyUsageTable.h"
#include "model/MouseOutputEncodings.h"
#include "model/RecordLayout.h"

namespace tredlix {
namespace {

ClickSetting StandardDoubleClick() {
  ClickSetting click;
  click.Button = ButtonLeft;
  click.DoubleClick = true;
  click.Timing = DoubleClickTiming{15, false, 15};
  return click;
}

// Encodes the standard double click over a copy and compares whole records. Bytes the encoder
// leaves alone are equal anyway, so only the button and timing can make a difference.
bool IsStandardDoubleClick(const PedalSetting& setting) {
  PedalSetting standard = setting;
  EncodeClickSetting(standard, StandardDoubleClick());
  return standard == setting;
}

StandardSetting DecodeKeyboard(PedalSetting& setting) {
  StandardSetting value;
  value.Key = DecodeKeyOutputSetting(setting).Selection;
  // A selection without a key counts as standard, so modifiers alone can pass.
  const bool standardKey = !value.Key.Key || IsStandardKey(*value.Key.Key);
  value.WithinStandard = standardKey && (value.Key.Modifiers & RightHandModifiers) == 0;
  return value;
}

}  // namespace

StandardSetting DecodeStandardSetting(PedalSetting& setting) {
  StandardSetting value;
  switch (setting.OutputMode) {
    case ModeKeyOutput:
      return DecodeKeyboard(setting);
    case ModeClick: {
      const std::uint8_t button = setting.CommonData[ClickButtonByte];
      value.Output = StandardOutput::Mouse;
      value.WithinStandard = IsSingleButton(button);
      // Left and right together are stored as 3, which is no single button: Button becomes 0.
      value.Button = value.WithinStandard ? button : 0;
      return value;
    }
    case ModeDoubleClick:
      value.Output = StandardOutput::Mouse;
      value.DoubleClick = true;
      value.WithinStandard = IsStandardDoubleClick(setting);
      return value;
    default:
      return value;
  }
}

void EncodeStandardSetting(PedalSetting& setting, const StandardSetting& value) {
  if (value.Output == StandardOutput::Keyboard) {
    EncodeKeyOutputSetting(setting, {value.Key});
  } else if (value.DoubleClick) {
    // Button is ignored here, since the dialog has just one double click.
    EncodeClickSetting(setting, StandardDoubleClick());
  } else {
    ClickSetting click;
    click.Button = value.Button;
    EncodeClickSetting(setting, click);
  }
}

}  // namespace tredlix
