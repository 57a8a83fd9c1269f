/*
 * Turns a found fault into one sentence for a person, in the language asked for. The fault picks a
 * bilingual template, the problem's values fill its %1 and %2, and the result is then given its
 * place in the JSON and, where known, its file. Nothing is kept between calls; each step reads the
 * problem it is given.
 */
#include "text/SimulatorStateProblem.h"

#include "text/PlatformTexts.h"

namespace tredlix {
namespace {

// AboutAField decides whether the place goes in front of the text. Faults of the file as a whole
// go without it, even when the problem has a Where.
struct FaultText {
  bool AboutAField;
  Bilingual Text;
};

FaultText TextOf(SimulatorStateFault fault) {
  switch (fault) {
    case SimulatorStateFault::NotJson:
      return {false, {"JSON として正しくありません", "not valid JSON"}};
    case SimulatorStateFault::NotAnObject:
      return {true, {"オブジェクトが必要です", "expected an object"}};
    case SimulatorStateFault::UnknownField:
      return {true, {"不明な項目「%1」があります", "unknown field \"%1\""}};
    case SimulatorStateFault::FieldGivenTwice:
      return {true, {"項目「%1」が重複しています", "field \"%1\" is given twice"}};
    case SimulatorStateFault::WholeNumberExpected:
      return {true, {"%1 から %2 までの整数が必要です", "expected a whole number from %1 to %2"}};
    case SimulatorStateFault::HexDigitsExpected:
      return {true, {"%1 桁の 16 進数が必要です", "expected %1 hexadecimal digits"}};
    case SimulatorStateFault::VersionExpected:
      return {true,
              {"「major.minor.revision」の形のバージョン（それぞれ 0 から 255）が必要です",
               "expected a version \"major.minor.revision\", each 0 to 255"}};
    case SimulatorStateFault::TextTooLong:
      return {true, {"%1 バイト以内の文字列が必要です", "expected a text of at most %1 bytes"}};
    case SimulatorStateFault::PedalAndCommonExpected:
      return {true, {"「pedal」と「common」の両方が必要です", "expected both \"pedal\" and \"common\""}};
    case SimulatorStateFault::TrueOrFalseExpected:
      return {true, {"true か false が必要です", "expected true or false"}};
    case SimulatorStateFault::EmptyPath:
      return {true, {"空でないパスが必要です", "expected a path that is not empty"}};
    case SimulatorStateFault::TooManySettings:
      return {true, {"%1 個以内のペダル設定のリストが必要です", "expected a list of at most %1 pedal settings"}};
    case SimulatorStateFault::TooManyDevices:
      return {true, {"%1 台以内のデバイスのリストが必要です", "expected a list of at most %1 devices"}};
    case SimulatorStateFault::PathOfEarlierDevice:
      return {true, {"パス「%1」は前のデバイスと重複しています", "\"%1\" is the path of an earlier device"}};
    // These three share one template: for the first two, ValuesIn supplies the reason as %1; for
    // CannotRead it is the problem's own value.
    case SimulatorStateFault::NotRegularFile:
    case SimulatorStateFault::FileTooLarge:
    case SimulatorStateFault::CannotRead:
      return {false, {"読み込めません: %1", "cannot be read: %1"}};
    case SimulatorStateFault::CannotWrite:
      return {false, {"書き込めません: %1", "cannot be written: %1"}};
  }
  // Every enumerator returns above, so this is reached only by a value that is none of them; its
  // text is empty.
  return {false, {}};
}

// The values the fault's text takes; a refusal of the file layer is worded here.
std::vector<std::string> ValuesIn(const SimulatorStateProblem& problem, Language language) {
  if (problem.Fault == SimulatorStateFault::NotRegularFile) return {std::string(NotRegularFileText.In(language))};
  if (problem.Fault == SimulatorStateFault::FileTooLarge) {
    // The limit becomes part of the reason: "1 MiB" gives "File too large (more than 1 MiB)", and
    // the sentence "cannot be read: File too large (more than 1 MiB)".
    return {Worded(FileTooLargeText, language, {problem.Values.empty() ? "" : problem.Values.front()})};
  }
  return problem.Values;
}

}  // namespace

std::string SimulatorStateProblemText(const SimulatorStateProblem& problem, Language language) {
  const FaultText fault = TextOf(problem.Fault);
  const std::vector<std::string> values = ValuesIn(problem, language);
  // No template takes more than two values, and a missing one becomes empty text. The views point
  // into `values`, which has to outlive the FillIn call.
  const auto value = [&values](std::size_t i) { return i < values.size() ? std::string_view(values[i]) : ""; };
  std::string text = FillIn(fault.Text.In(language), {value(0), value(1)});
  if (fault.AboutAField) {
    const std::string topLevel(Bilingual{"最上位", "top level"}.In(language));
    // No Where gives "top level", "[0].pedals" gives "top level[0].pedals", and
    // "devices[0].pedals" stays as it is.
    const std::string where = !problem.Where                    ? topLevel
                              : problem.Where->starts_with('[') ? topLevel + *problem.Where
                                                                : *problem.Where;
    text = where + ": " + text;
  }
  if (problem.File.empty()) return text;
  return Worded({"シミュレーターの状態ファイル「%1」: %2", "Simulator state file '%1': %2"}, language,
                {problem.File, text});
}

}  // namespace tredlix
