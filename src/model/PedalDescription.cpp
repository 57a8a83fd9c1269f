#include "model/PedalDescription.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/KeyUsageTable.h"
#include "model/MouseOutputEncodings.h"
#include "model/MultipleOutputEncoding.h"
#include "model/RateBlock.h"
#include "model/RecordFields.h"

namespace tredlix {

namespace {

using Lines = std::vector<std::string>;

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
  std::string text = Number(value / 10u);
  if (value % 10 != 0) {
    text += "." + Number(value % 10u);
  }
  return text;
}

std::string FunctionLine(std::string_view modeName) { return "[設定されている機能] " + std::string(modeName); }

void AddNamedKeyLines(Lines& lines, std::uint8_t key) {
  lines.push_back("[キー] " + GetKeyName(key));
  const std::string explanation = GetKeyExplanation(key);
  if (!explanation.empty()) {
    lines.push_back("[キー説明] " + explanation);
  }
}

void AddKeyLines(Lines& lines, std::uint8_t key) {
  if (key == 0) {
    lines.emplace_back("[キー] なし");
  } else if (key <= HighestUsageID) {
    AddNamedKeyLines(lines, key);
  } else {
    lines.emplace_back("[キー] ---");
  }
}

void AddModifierLine(Lines& lines, std::uint8_t modifiers) {
  lines.push_back("[モディファイア] " + (modifiers == 0 ? std::string("なし") : GetModifierName(modifiers)));
}

void AddAccelerationLines(Lines& lines, std::uint8_t step, std::uint16_t accelerationIndex) {
  if (step == 0) {
    lines.emplace_back("[加速] なし");
    lines.emplace_back("[加速指標] 0");
  } else {
    lines.emplace_back("[加速] あり");
    lines.push_back("[加速指標] " + Number(accelerationIndex));
  }
}

std::string RepeatLine(std::uint16_t repeat) {
  return repeat == 0 ? std::string("[繰り返し] ペダルを離すまで") : "[繰り返し数] " + Number(repeat);
}

std::string SecondClickLine(std::uint8_t stored) {
  return stored == 1 ? "[２番目のクリックの長さ] ペダルを離すまで" : "[２番目のクリックの長さ] １番目のクリックと同じ";
}

void AddTimingLines(Lines& lines, const PedalSetting& setting, std::size_t first) {
  const auto& data = setting.CommonData;
  lines.push_back("[１番目のクリックの長さ] " + Number(data[first]) + " ミリ秒");
  lines.push_back(SecondClickLine(data[first + 1]));
  lines.push_back("[クリックの間の長さ] " + Number(data[first + 2]) + " ミリ秒");
}

std::optional<std::string> SingleButtonLine(std::uint8_t button) {
  switch (button) {
    case 1:
      return "[ボタン] 左";
    case 2:
      return "[ボタン] 右";
    case 4:
      return "[ボタン] 中";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> ClickButtonLine(std::uint8_t button) {
  switch (button) {
    case 3:
      return "[ボタン] 左, 右ボタン 同時クリック";
    case 5:
      return "[ボタン] 左, 中ボタン 同時クリック";
    case 6:
      return "[ボタン] 右, 中ボタン 同時クリック";
    case 7:
      return "[ボタン] 左, 右, 中ボタン 同時クリック";
    default:
      return SingleButtonLine(button);
  }
}

void AddIfPresent(Lines& lines, std::optional<std::string> line) {
  if (line) {
    lines.push_back(std::move(*line));
  }
}

// The release entries lose their note.
std::string ShortKeyName(std::uint8_t key) {
  std::string name = GetKeyName(key);
  constexpr std::string_view note = " (通常は使わない)";
  if (key >= FirstClickCode && name.ends_with(note)) {
    name.erase(name.size() - note.size());
  }
  return name;
}

void AppendBracketed(std::string& text, std::string_view inner) {
  text += '[';
  text += inner;
  text += ']';
}

std::string OutputText(std::uint8_t modifiers, const std::uint8_t* keys) {
  std::string text;
  const std::string modifierName = GetModifierName(modifiers);
  if (!modifierName.empty()) {
    AppendBracketed(text, modifierName);
    text += " + ";
  }
  AppendBracketed(text, ShortKeyName(keys[0]));
  for (std::size_t j = 1; j < MaxKeysPerOutput && keys[j] != 0; ++j) {
    text += " + ";
    AppendBracketed(text, ShortKeyName(keys[j]));
  }
  return text;
}

void AddChangeLines(Lines& lines, std::uint8_t modifiers, std::uint8_t key) {
  if (modifiers != 0) {
    lines.push_back("[モディファイア] " + GetModifierName(modifiers));
  }
  if (key <= HighestUsageID) {
    AddNamedKeyLines(lines, key);
  } else if (key <= LastClickCode) {
    lines.push_back("[クリック] " + ShortKeyName(key));
    lines.push_back("[クリック説明] " + GetKeyExplanation(key));
  } else {
    lines.emplace_back("[キー] ---");
  }
}

Lines KeyOutputLines(const PedalSetting& setting) {
  const auto& data = setting.CommonData;
  Lines lines{FunctionLine("キー出力")};
  AddKeyLines(lines, data[1]);
  AddModifierLine(lines, data[0]);
  return lines;
}

Lines ClickLines(const PedalSetting& setting) {
  Lines lines{FunctionLine("クリック")};
  AddIfPresent(lines, ClickButtonLine(setting.CommonData[0]));
  return lines;
}

Lines DoubleClickLines(const PedalSetting& setting) {
  Lines lines{FunctionLine("ダブルクリック")};
  AddIfPresent(lines, SingleButtonLine(setting.CommonData[0]));
  AddTimingLines(lines, setting, 1);
  return lines;
}

std::string ModifierPlusLine(std::uint8_t modifiers) { return "[モディファイア] " + GetModifierName(modifiers); }

Lines ModifierClickLines(const PedalSetting& setting) {
  const auto& data = setting.CommonData;
  Lines lines{FunctionLine("モディファイア プラス クリック"), ModifierPlusLine(data[0])};
  switch (data[1]) {
    case 1:
      lines.emplace_back("[クリック] 左ボタン クリック");
      break;
    case 2:
      lines.emplace_back("[クリック] 右ボタン クリック");
      break;
    case 4:
      lines.emplace_back("[クリック] 中ボタン クリック");
      break;
    default:
      // Without a button line the text still ends with the modifier line's break.
      lines.emplace_back();
      break;
  }
  return lines;
}

Lines ModifierDoubleClickLines(const PedalSetting& setting) {
  const auto& data = setting.CommonData;
  Lines lines{FunctionLine("モディファイア プラス ダブルクリック"), ModifierPlusLine(data[0])};
  switch (data[1]) {
    case 1:
      lines.emplace_back("[クリック] (左ボタン) ダブルクリック");
      break;
    case 2:
      lines.emplace_back("[クリック] 右ボタン ダブルクリック");
      break;
    case 4:
      lines.emplace_back("[クリック] 中ボタン ダブルクリック");
      break;
    default:
      break;
  }
  AddTimingLines(lines, setting, 3);
  return lines;
}

// Speed, acceleration and repeat lines; the speed in tenths or whole, with its unit.
void AddRateLines(Lines& lines, const PedalSetting& setting, RateMember member, std::string_view speedUnit) {
  const StoredRateBlock rate = ReadRateBlock(setting, member);
  lines.push_back("[速度] " + (SpeedIndexInTenths(member) ? Tenths(rate.SpeedIndex) : Number(rate.SpeedIndex)) +
                  std::string(speedUnit));
  AddAccelerationLines(lines, rate.Step, rate.AccelerationIndex);
  lines.push_back(RepeatLine(rate.RepeatCount));
}

Lines ContinuousKeyOutputLines(const PedalSetting& setting) {
  const auto& data = setting.CommonData;
  Lines lines{FunctionLine("連続キー出力")};
  AddKeyLines(lines, data[1]);
  AddModifierLine(lines, data[0]);
  AddRateLines(lines, setting, RateMember::ContinuousKeyOutput, " 回/秒");
  return lines;
}

std::string_view DirectionName(std::uint8_t horizontal, std::uint8_t vertical) {
  // In the order of PointerDirection.
  static constexpr std::string_view names[] = {"右", "左", "下", "上", "右下", "右上", "左上", "左下"};
  const std::optional<PointerDirection> direction = PointerDirectionOf(horizontal, vertical);
  return direction ? names[static_cast<std::size_t>(*direction)] : "-----";
}

Lines PointerMoveLines(const PedalSetting& setting) {
  const auto& data = setting.CommonData;
  Lines lines{FunctionLine("マウスポインタ移動")};
  lines.push_back("[移動方向] " + std::string(DirectionName(data[0], data[1])));
  AddRateLines(lines, setting, RateMember::PointerMove, " ドット/秒");
  return lines;
}

Lines WheelRotationLines(const PedalSetting& setting) {
  const auto& data = setting.CommonData;
  Lines lines{FunctionLine("ホイール回転")};
  const std::string_view direction = data[0] == 1 ? "前方" : data[0] == 255 ? "後方" : "-----";
  lines.push_back("[回転方向] " + std::string(direction));
  AddRateLines(lines, setting, RateMember::WheelRotation, " 回/秒");
  return lines;
}

Lines ContinuousClickLines(const PedalSetting& setting) {
  Lines lines{FunctionLine("連続クリック")};
  AddIfPresent(lines, SingleButtonLine(setting.CommonData[0]));
  AddRateLines(lines, setting, RateMember::ContinuousClick, " 回/秒");
  return lines;
}

Lines MultipleOutputLines(const PedalSetting& setting) {
  const auto& data = setting.CommonData;
  const unsigned count = data[3] & 0x7Fu;
  const std::uint16_t repeat = ReadValue16(setting, 4);
  Lines lines{FunctionLine("複数(同時)出力")};
  lines.push_back("[オンの時間] " + Number((data[2] >> 4) * 256u + data[0]) + " ミリ秒");
  lines.push_back("[間の時間] " + Number((data[2] & 0x0Fu) * 256u + data[1]) + " ミリ秒");
  lines.push_back("[出力の数] " + Number(count));
  lines.push_back(RepeatLine(repeat));
  if (repeat != 0) {
    lines.push_back("[繰り返しの単位] " + std::string((data[3] & 0x80) != 0 ? "組" : "出力"));
  }
  lines.push_back("[1番目の出力] " + OutputText(data[6], &data[7]));
  // The record holds ten outputs at most; a larger stored count shows those ten.
  const unsigned shown = count < MaxNumberOfOutput ? count : static_cast<unsigned>(MaxNumberOfOutput);
  for (unsigned k = 2; k <= shown; ++k) {
    const std::uint8_t* entry = &setting.AdditionalData[KeyEntrySize * (k - 2)];
    std::string line = "[";
    line += Number(k);
    line += "番目の出力] ";
    line += OutputText(entry[0], entry + 1);
    lines.push_back(std::move(line));
  }
  return lines;
}

Lines OutputAtChangeLines(const PedalSetting& setting) {
  const auto& data = setting.CommonData;
  const bool pushing = (data[0] & 1) != 0;
  const bool releasing = (data[0] & 2) != 0;
  Lines lines{FunctionLine("変化時に出力")};
  lines.push_back("[ペダルを踏んだ時の出力] " + std::string(pushing ? "以下の通り" : "なし"));
  if (pushing) {
    AddChangeLines(lines, data[1], data[2]);
  }
  lines.push_back("[ペダルを離した時の出力] " + std::string(releasing ? "以下の通り" : "なし"));
  if (releasing) {
    AddChangeLines(lines, data[3], data[4]);
  }
  return lines;
}

}  // namespace

std::string PedalContents(const PedalSetting& setting) {
  using Describe = Lines (*)(const PedalSetting&);
  static constexpr Describe byMode[] = {
      KeyOutputLines,           ClickLines,       DoubleClickLines,   ModifierClickLines,   ModifierDoubleClickLines,
      ContinuousKeyOutputLines, PointerMoveLines, WheelRotationLines, ContinuousClickLines, MultipleOutputLines,
      OutputAtChangeLines,
  };
  if (setting.OutputMode > HighestOutputMode) {
    return "";
  }
  return Join(byMode[setting.OutputMode](setting));
}

}  // namespace tredlix
