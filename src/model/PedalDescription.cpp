/*
 * Builds the text that describes one pedal record in the chosen language. PedalContents picks a
 * Describer method by output mode, the method gathers rows of label and value, and Join makes one
 * string of them. The rows come from the raw stored bytes without the repairs the decoders make,
 * so an invalid value shows as dashes, is left out, or appears as stored. The record is never
 * changed.
 */
#include "model/PedalDescription.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/KeyUsageTable.h"
#include "model/MouseOutputEncodings.h"
#include "model/RateBlock.h"
#include "model/RecordFields.h"
#include "model/RecordLayout.h"

namespace tredlix {

namespace {

using Lines = std::vector<std::string>;

// The break goes before every line but the first, so the text has no trailing break unless the
// last line is empty. An empty list gives an empty string.
std::string Join(const Lines& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      text += "\r\n";
    }
    text += lines[i];
  }
  return text;
}

std::string Number(unsigned value) { return std::to_string(value); }

// 25 -> "2.5", 30 -> "3".
std::string Tenths(std::uint16_t value) {
  // The remainder is a single digit, so it needs no padding: 105 gives "10.5".
  std::string text = Number(value / 10u);
  if (value % 10 != 0) {
    text += "." + Number(value % 10u);
  }
  return text;
}

// Row labels and values of the description, by language.
constexpr Bilingual KeyLabel{"[キー] ", "[Key] "};
constexpr Bilingual KeyExplanationLabel{"[キー説明] ", "[Key description] "};
constexpr Bilingual ModifierLabel{"[モディファイア] ", "[Modifiers] "};
constexpr Bilingual ClickLabel{"[クリック] ", "[Click] "};
constexpr Bilingual ClickExplanationLabel{"[クリック説明] ", "[Click description] "};
constexpr Bilingual ButtonLabel{"[ボタン] ", "[Button] "};
// Serves as the value for a missing key, for no modifiers and for a pedal change without output.
constexpr Bilingual None{"なし", "None"};
constexpr Bilingual UntilReleased{"ペダルを離すまで", "Until the pedal is released"};
// The %1 in this and the next two patterns is where Say puts the number.
constexpr Bilingual Milliseconds{"%1 ミリ秒", "%1 ms"};
constexpr Bilingual TimesPerSecond{"%1 回/秒", "%1 times per second"};
constexpr Bilingual PixelsPerSecond{"%1 ドット/秒", "%1 pixels per second"};
// ShortKeyName looks for exactly this text at the end of a key name, leading space included. If
// the wording here and in the key names differ, the note stays in the output.
constexpr Bilingual NotNormallyUsed{" (通常は使わない)", " (not normally used)"};

// Holds nothing but the language. The methods ending in Lines that take only a record are the
// entries of the mode table in PedalContents, so they must keep the same signature; the others
// build rows for them.
class Describer {
 public:
  explicit Describer(Language language) : language_(language) {}

  std::string Say(const Bilingual& text) const { return Worded(text, language_); }
  std::string Say(const Bilingual& pattern, std::string_view value) const {
    return Worded(pattern, language_, {value});
  }

  std::string FunctionLine(const Bilingual& modeName) const {
    return Say({"[設定されている機能] ", "[Output mode] "}) + Say(modeName);
  }

  // The explanation row appears only for keys that have an explanation, so a key gives one or two
  // rows.
  void AddNamedKeyLines(Lines& lines, std::uint8_t key) const {
    lines.push_back(Say(KeyLabel) + GetKeyName(key, language_));
    const std::string explanation = GetKeyExplanation(key, language_);
    if (!explanation.empty()) {
      lines.push_back(Say(KeyExplanationLabel) + explanation);
    }
  }

  // Tells apart no key, a key with a name and a code above HighestUsageID, which shows as dashes.
  // Used by the two key output modes, where click codes are not accepted as keys.
  void AddKeyLines(Lines& lines, std::uint8_t key) const {
    if (key == NoKey) {
      lines.push_back(Say(KeyLabel) + Say(None));
    } else if (key <= HighestUsageID) {
      AddNamedKeyLines(lines, key);
    } else {
      lines.push_back(Say(KeyLabel) + "---");
    }
  }

  void AddModifierLine(Lines& lines, std::uint8_t modifiers) const {
    lines.push_back(Say(ModifierLabel) + (modifiers == 0 ? Say(None) : GetModifierName(modifiers, language_)));
  }

  // A step of 0 means no acceleration. The rate then reads 0 whatever index the record still
  // holds, and both rows are present in either case.
  void AddAccelerationLines(Lines& lines, std::uint8_t step, std::uint16_t accelerationIndex) const {
    const std::string label = Say({"[加速] ", "[Acceleration] "});
    const std::string indexLabel = Say({"[加速指標] ", "[Acceleration rate] "});
    if (step == 0) {
      lines.push_back(label + Say({"なし", "Off"}));
      lines.push_back(indexLabel + "0");
    } else {
      lines.push_back(label + Say({"あり", "On"}));
      lines.push_back(indexLabel + Number(accelerationIndex));
    }
  }

  // RepeatUntilRelease is a marker and not a count, so it must be tested before the value is
  // printed as a number. The label changes along with the value.
  std::string RepeatLine(std::uint16_t repeat) const {
    return repeat == RepeatUntilRelease ? Say({"[繰り返し] ", "[Repeat] "}) + Say(UntilReleased)
                                        : Say({"[繰り返し数] ", "[Repeat count] "}) + Number(repeat);
  }

  // Only the exact marker reads as held until release; any other stored byte reads as the length
  // of the first click.
  std::string SecondClickLine(std::uint8_t stored) const {
    return Say({"[２番目のクリックの長さ] ", "[Second click length] "}) +
           (stored == SecondClickUntilRelease ? Say(UntilReleased)
                                              : Say({"１番目のクリックと同じ", "Same as the first click"}));
  }

  // Modes 2 and 4 keep the same timing layout at different places, so the caller passes the index
  // where its block starts and the offsets are added to it.
  void AddTimingLines(Lines& lines, const PedalSetting& setting, std::size_t first) const {
    const auto& data = setting.CommonData;
    lines.push_back(Say({"[１番目のクリックの長さ] ", "[First click length] "}) +
                    Say(Milliseconds, Number(data[first + ClickLengthOffset])));
    lines.push_back(SecondClickLine(data[first + SecondClickOffset]));
    lines.push_back(Say({"[クリックの間の長さ] ", "[Interval between clicks] "}) +
                    Say(Milliseconds, Number(data[first + ClickIntervalOffset])));
  }

  // Returns nothing for 0 or a combination of buttons, and the caller then leaves the row out.
  std::optional<std::string> SingleButtonLine(std::uint8_t button) const {
    switch (button) {
      case ButtonLeft:
        return Say(ButtonLabel) + Say({"左", "Left"});
      case ButtonRight:
        return Say(ButtonLabel) + Say({"右", "Right"});
      case ButtonMiddle:
        return Say(ButtonLabel) + Say({"中", "Middle"});
      default:
        return std::nullopt;
    }
  }

  // Adds the combinations that only the plain click mode describes; a single button falls through
  // to SingleButtonLine, which also rejects invalid values.
  std::optional<std::string> ClickButtonLine(std::uint8_t button) const {
    switch (button) {
      case ButtonLeft | ButtonRight:
        return Say(ButtonLabel) + Say({"左, 右ボタン 同時クリック", "Left and right together"});
      case ButtonLeft | ButtonMiddle:
        return Say(ButtonLabel) + Say({"左, 中ボタン 同時クリック", "Left and middle together"});
      case ButtonRight | ButtonMiddle:
        return Say(ButtonLabel) + Say({"右, 中ボタン 同時クリック", "Right and middle together"});
      case ButtonLeft | ButtonRight | ButtonMiddle:
        return Say(ButtonLabel) + Say({"左, 右, 中ボタン 同時クリック", "Left, right and middle together"});
      default:
        return SingleButtonLine(button);
    }
  }

  // The release entries lose their note.
  std::string ShortKeyName(std::uint8_t key) const {
    std::string name = GetKeyName(key, language_);
    const std::string_view note = NotNormallyUsed.In(language_);
    // The note is cut from click codes only; an ordinary key whose name ends the same way keeps
    // it.
    if (key >= FirstClickCode && name.ends_with(note)) {
      name.erase(name.size() - note.size());
    }
    return name;
  }

  // Writes one output as bracketed names joined by " + ". An entry with left Shift and two keys
  // gives three brackets, beginning with "[Left Shift]".
  std::string OutputText(std::span<const std::uint8_t, KeyEntrySize> entry) const {
    std::string text;
    const std::string modifierName = GetModifierName(entry[EntryModifierByte], language_);
    // Without modifiers there must be no empty bracket and no leading plus sign.
    if (!modifierName.empty()) {
      AppendBracketed(text, modifierName);
      text += " + ";
    }
    // The first key is written without a test for NoKey, in line with the decoder, which counts
    // that position as a key in every case.
    AppendBracketed(text, ShortKeyName(entry[EntryFirstKeyByte]));
    // Stops at the first 0, so bytes stored behind it do not show. The size test comes first and
    // keeps a full entry from being read past its end.
    for (std::size_t p = EntryFirstKeyByte + 1; p < KeyEntrySize && entry[p] != NoKey; ++p) {
      text += " + ";
      AppendBracketed(text, ShortKeyName(entry[p]));
    }
    return text;
  }

  // Differs from the plain key rows in two ways: the modifier row is left out when no modifier is
  // set, and codes above HighestUsageID up to LastClickCode are described as clicks. NoKey has no
  // branch of its own and is named like any other key.
  void AddChangeLines(Lines& lines, std::uint8_t modifiers, std::uint8_t key) const {
    if (modifiers != 0) {
      lines.push_back(Say(ModifierLabel) + GetModifierName(modifiers, language_));
    }
    if (key <= HighestUsageID) {
      AddNamedKeyLines(lines, key);
    } else if (key <= LastClickCode) {
      lines.push_back(Say(ClickLabel) + ShortKeyName(key));
      // Added without a test for empty text, so a click code gives two rows every time.
      lines.push_back(Say(ClickExplanationLabel) + GetKeyExplanation(key, language_));
    } else {
      lines.push_back(Say(KeyLabel) + "---");
    }
  }

  Lines KeyOutputLines(const PedalSetting& setting) const {
    const auto& data = setting.CommonData;
    Lines lines{FunctionLine({"キー出力", "Key output"})};
    AddKeyLines(lines, data[LeadingKey.KeyByte]);
    AddModifierLine(lines, data[LeadingKey.ModifierByte]);
    return lines;
  }

  Lines ClickLines(const PedalSetting& setting) const {
    Lines lines{FunctionLine({"クリック", "Click"})};
    // An invalid button byte leaves the mode row as the only text.
    AddIfPresent(lines, ClickButtonLine(setting.CommonData[ClickButtonByte]));
    return lines;
  }

  Lines DoubleClickLines(const PedalSetting& setting) const {
    Lines lines{FunctionLine({"ダブルクリック", "Double click"})};
    // Combinations are not described for a double click, so a byte with two buttons set gives no
    // button row.
    AddIfPresent(lines, SingleButtonLine(setting.CommonData[ClickButtonByte]));
    AddTimingLines(lines, setting, DoubleClickTimingByte);
    return lines;
  }

  // A modifier byte of 0 leaves the label with nothing after it, where AddModifierLine would write
  // the word for none.
  std::string ModifierPlusLine(std::uint8_t modifiers) const {
    return Say(ModifierLabel) + GetModifierName(modifiers, language_);
  }

  Lines ModifierClickLines(const PedalSetting& setting) const {
    const auto& data = setting.CommonData;
    Lines lines{FunctionLine({"モディファイア プラス クリック", "Modifier + click"}),
                ModifierPlusLine(data[ModifierClickModifierByte])};
    // Each button is a complete phrase, as the click row names button and action together.
    switch (data[ModifierClickButtonByte]) {
      case ButtonLeft:
        lines.push_back(Say(ClickLabel) + Say({"左ボタン クリック", "Left button click"}));
        break;
      case ButtonRight:
        lines.push_back(Say(ClickLabel) + Say({"右ボタン クリック", "Right button click"}));
        break;
      case ButtonMiddle:
        lines.push_back(Say(ClickLabel) + Say({"中ボタン クリック", "Middle button click"}));
        break;
      default:
        // Without a button line the text still ends with the modifier line's break.
        lines.emplace_back();
        break;
    }
    return lines;
  }

  Lines ModifierDoubleClickLines(const PedalSetting& setting) const {
    const auto& data = setting.CommonData;
    Lines lines{FunctionLine({"モディファイア プラス ダブルクリック", "Modifier + double click"}),
                ModifierPlusLine(data[ModifierClickModifierByte])};
    switch (data[ModifierClickButtonByte]) {
      case ButtonLeft:
        lines.push_back(Say(ClickLabel) + Say({"(左ボタン) ダブルクリック", "Left button double click"}));
        break;
      case ButtonRight:
        lines.push_back(Say(ClickLabel) + Say({"右ボタン ダブルクリック", "Right button double click"}));
        break;
      case ButtonMiddle:
        lines.push_back(Say(ClickLabel) + Say({"中ボタン ダブルクリック", "Middle button double click"}));
        break;
      // No empty row is needed in place of the button here, since the timing rows follow the
      // modifier row.
      default:
        break;
    }
    AddTimingLines(lines, setting, ModifierDoubleClickTimingByte);
    return lines;
  }

  // Speed, acceleration and repeat lines; the speed in tenths or whole, with its unit.
  void AddRateLines(Lines& lines, const PedalSetting& setting, RateMember member, const Bilingual& speedUnit) const {
    // The member selects both which rate block is read and whether its speed index counts tenths.
    // A stored 25 reads as 2.5 for a member in tenths and as 25 for one in whole units.
    const StoredRateBlock rate = ReadRateBlock(setting, member);
    const std::string speed = SpeedIndexInTenths(member) ? Tenths(rate.SpeedIndex) : Number(rate.SpeedIndex);
    lines.push_back(Say({"[速度] ", "[Speed] "}) + Say(speedUnit, speed));
    AddAccelerationLines(lines, rate.Step, rate.AccelerationIndex);
    lines.push_back(RepeatLine(rate.RepeatCount));
  }

  Lines ContinuousKeyOutputLines(const PedalSetting& setting) const {
    const auto& data = setting.CommonData;
    Lines lines{FunctionLine({"連続キー出力", "Continuous key output"})};
    // The same key and modifier rows as in plain key output, followed by the rate.
    AddKeyLines(lines, data[LeadingKey.KeyByte]);
    AddModifierLine(lines, data[LeadingKey.ModifierByte]);
    AddRateLines(lines, setting, RateMember::ContinuousKeyOutput, TimesPerSecond);
    return lines;
  }

  std::string DirectionName(std::uint8_t horizontal, std::uint8_t vertical) const {
    // In the order of PointerDirection.
    static constexpr Bilingual names[] = {
        {"右", "Right"},        {"左", "Left"},       {"下", "Down"},      {"上", "Up"},
        {"右下", "Down right"}, {"右上", "Up right"}, {"左上", "Up left"}, {"左下", "Down left"},
    };
    const std::optional<PointerDirection> direction = PointerDirectionOf(horizontal, vertical);
    // A pair of steps that forms no valid direction shows as dashes and never reaches the array.
    return direction ? Say(names[static_cast<std::size_t>(*direction)]) : "-----";
  }

  Lines PointerMoveLines(const PedalSetting& setting) const {
    const auto& data = setting.CommonData;
    Lines lines{FunctionLine({"マウスポインタ移動", "Pointer movement"})};
    lines.push_back(Say({"[移動方向] ", "[Direction] "}) +
                    DirectionName(data[PointerHorizontalByte], data[PointerVerticalByte]));
    // Pointer speed is given in pixels; the other modes with a rate count times per second.
    AddRateLines(lines, setting, RateMember::PointerMove, PixelsPerSecond);
    return lines;
  }

  Lines WheelRotationLines(const PedalSetting& setting) const {
    const std::uint8_t stored = setting.CommonData[WheelDirectionByte];
    Lines lines{FunctionLine({"ホイール回転", "Wheel rotation"})};
    // Just two stored values are valid directions; anything else gives dashes.
    const std::string direction = stored == StepForward    ? Say({"前方", "Forward"})
                                  : stored == StepBackward ? Say({"後方", "Backward"})
                                                           : "-----";
    lines.push_back(Say({"[回転方向] ", "[Direction] "}) + direction);
    AddRateLines(lines, setting, RateMember::WheelRotation, TimesPerSecond);
    return lines;
  }

  Lines ContinuousClickLines(const PedalSetting& setting) const {
    Lines lines{FunctionLine({"連続クリック", "Continuous click"})};
    // Only single buttons are described; for any other value the rate rows follow the mode row
    // directly.
    AddIfPresent(lines, SingleButtonLine(setting.CommonData[ClickButtonByte]));
    AddRateLines(lines, setting, RateMember::ContinuousClick, TimesPerSecond);
    return lines;
  }

  Lines MultipleOutputLines(const PedalSetting& setting) const {
    // One byte carries both the number of outputs and the repeat unit, so each is masked out
    // separately.
    const std::uint8_t countByte = setting.CommonData[OutputCountByte];
    const unsigned count = countByte & OutputCountMask;
    const std::uint16_t repeat = ReadValue16(setting, MultipleRepeatByte);
    Lines lines{FunctionLine({"複数(同時)出力", "Multiple output"})};
    lines.push_back(Say({"[オンの時間] ", "[Hold time] "}) + Say(Milliseconds, Number(MultipleOutputOnTime(setting))));
    lines.push_back(Say({"[間の時間] ", "[Interval] "}) +
                    Say(Milliseconds, Number(MultipleOutputIntervalTime(setting))));
    // Shows the count as stored, even when it is 0 or above the number of entries listed below.
    lines.push_back(Say({"[出力の数] ", "[Number of outputs] "}) + Number(count));
    lines.push_back(RepeatLine(repeat));
    // The unit only matters for a counted repeat, so the row is dropped for a repeat until
    // release, just as the decoder ignores the bit then.
    if (repeat != RepeatUntilRelease) {
      lines.push_back(Say({"[繰り返しの単位] ", "[Repeat unit] "}) +
                      ((countByte & SeriesRepeatBit) != 0 ? Say({"組", "Sequence"}) : Say({"出力", "Output"})));
    }
    const Bilingual outputLabel{"[%1番目の出力] ", "[Output %1] "};
    // The first output is listed whatever the count, so a stored 0 still shows one output.
    lines.push_back(Say(outputLabel, "1") + OutputText(MultipleOutputEntry(setting, 0)));
    // The record holds ten outputs at most; a larger stored count shows those ten.
    const unsigned shown = count < MaxNumberOfOutput ? count : static_cast<unsigned>(MaxNumberOfOutput);
    // Outputs are numbered from 1 and entries from 0: output 3 is read from entry 2. With a count
    // of 0 or 1 the loop does not run.
    for (unsigned k = 2; k <= shown; ++k) {
      lines.push_back(Say(outputLabel, Number(k)) + OutputText(MultipleOutputEntry(setting, k - 1)));
    }
    return lines;
  }

  Lines OutputAtChangeLines(const PedalSetting& setting) const {
    const auto& data = setting.CommonData;
    // The two bits are independent, so the pedal may give output on pressing, on releasing, on
    // both or on neither.
    const bool pushing = (data[ChangeBitsByte] & ChangePushingBit) != 0;
    const bool releasing = (data[ChangeBitsByte] & ChangeReleasingBit) != 0;
    const Bilingual asFollows{"以下の通り", "The following"};
    Lines lines{FunctionLine({"変化時に出力", "Output on change"})};
    lines.push_back(Say({"[ペダルを踏んだ時の出力] ", "[Output when pressed] "}) + Say(pushing ? asFollows : None));
    // With the bit clear, the key bytes may still hold values, but they are not shown.
    if (pushing) {
      AddChangeLines(lines, data[PushingKey.ModifierByte], data[PushingKey.KeyByte]);
    }
    lines.push_back(Say({"[ペダルを離した時の出力] ", "[Output when released] "}) + Say(releasing ? asFollows : None));
    // These rows follow the heading for release, which is what tells them from the similar rows
    // for pressing.
    if (releasing) {
      AddChangeLines(lines, data[ReleasingKey.ModifierByte], data[ReleasingKey.KeyByte]);
    }
    return lines;
  }

 private:
  // Lets a button function return nothing for an invalid value without each caller testing for it.
  static void AddIfPresent(Lines& lines, std::optional<std::string> line) {
    if (line) {
      lines.push_back(std::move(*line));
    }
  }

  static void AppendBracketed(std::string& text, std::string_view inner) {
    text += '[';
    text += inner;
    text += ']';
  }

  Language language_;
};

}  // namespace

std::string PedalContents(const PedalSetting& setting, Language language) {
  using Describe = Lines (Describer::*)(const PedalSetting&) const;
  // Indexed by OutputMode, so the order must follow OutputModeCode and a new mode needs an entry
  // here as well as a higher HighestOutputMode.
  static constexpr Describe byMode[] = {
      &Describer::KeyOutputLines,           &Describer::ClickLines,
      &Describer::DoubleClickLines,         &Describer::ModifierClickLines,
      &Describer::ModifierDoubleClickLines, &Describer::ContinuousKeyOutputLines,
      &Describer::PointerMoveLines,         &Describer::WheelRotationLines,
      &Describer::ContinuousClickLines,     &Describer::MultipleOutputLines,
      &Describer::OutputAtChangeLines,
  };
  // Must come before the table is used, as a larger mode would index past its end.
  if (setting.OutputMode > HighestOutputMode) {
    return "";
  }
  const Describer describer(language);
  return Join((describer.*byMode[setting.OutputMode])(setting));
}

}  // namespace tredlix
