/*
 * Builds the sentences the command-line tool shows about devices, pedals, settings files and the
 * outcome of a run, in Japanese or English by the Language passed in. The functions only return
 * text: they print nothing, keep no state and leave it to the caller to decide when a message
 * applies. Small helpers first turn counts, pedal indices, number lists and byte differences into
 * text, and the message functions put those pieces into a larger pattern through Worded. A
 * placeholder such as %1 must stand for the same value in both languages, though its place in the
 * sentence may differ.
 */
#include "cli/CliMessages.h"

#include <span>

#include "model/PedalDescription.h"
#include "settingsfile/HexDigits.h"
#include "settingsfile/SettingsFileMessages.h"
#include "settingsfile/SettingsFileReader.h"
#include "text/CountedText.h"
#include "text/FirmwareTexts.h"

namespace tredlix::cli {

namespace {

// Gives a whole sentence, which the messages for an unmatched device put in as their %2. English
// has one form for a single device and another for several, so 1 gives "1 device was found." and 2
// gives "2 devices were found."; Japanese uses one form for both.
std::string DevicesFound(int deviceCount, Language language) {
  return Counted({"見つかったデバイスは %1 台です。", "%1 device was found.", "%1 devices were found."},
                 static_cast<std::size_t>(deviceCount), language);
}

// Japanese gives the count as the window's "ペダル数" does: the number alone.
std::string PedalCount(int pedalCount, Language language) {
  // The result is a fragment without a full stop because it lands inside another sentence: 3 gives
  // "3" in Japanese and "3 pedals" in English.
  return Counted({"%1", "%1 pedal", "%1 pedals"}, static_cast<std::size_t>(pedalCount), language);
}

// Indices count from 0 and the texts count from 1, so index 0 reads as "1". A parameter called
// pedalNumber is already counted from 1 and must not pass through here, or it would come out one
// too high.
std::string PedalNumber(int pedalIndex) { return std::to_string(pedalIndex + 1); }

// Describes one differing byte as where it is, what was written and what was read. The index is
// shown as it is stored, with nothing added: CommonData with Index 3 reads "common data byte 3".
// The output mode is named without an index.
std::string DifferenceText(const ByteDifference& difference, Language language) {
  std::string where;
  const std::string index = std::to_string(difference.Index);
  switch (difference.Field) {
    case RecordField::OutputMode:
      where = Worded({"出力モード", "output mode"}, language);
      break;
    case RecordField::CommonData:
      where = Worded({"共通データ %1 バイト目", "common data byte %1"}, language, {index});
      break;
    case RecordField::AdditionalData:
      where = Worded({"追加データ %1 バイト目", "additional data byte %1"}, language, {index});
      break;
  }
  // UpperHex takes a span, so each value is passed as a view of one element that points into the
  // caller's difference; it is needed only while this call runs. The place found above becomes %1.
  return Worded({"%1（書き込み %2、読み出し %3）", "%1 was written as %2 and read back as %3"}, language,
                {where, UpperHex(std::span(&difference.Written, 1)), UpperHex(std::span(&difference.Read, 1))});
}

// Both languages use the same separator, so {1, 3, 4} gives "1, 3, 4". An empty list gives an
// empty text, so a caller whose list may be empty needs a wording of its own, as
// RestoreStoppedMessage has.
std::string JoinedNumbers(const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) {
    if (!text.empty()) text += ", ";
    text += std::to_string(number);
  }
  return text;
}

// The text followed by each item after a space.
std::string WithItems(std::string text, const std::vector<std::string>& items) {
  // The space comes before each item, so a text ending in a colon runs straight into its list:
  // "pedal 2:" with a.zvk and b.zvk becomes "pedal 2: a.zvk b.zvk". Without items the text is
  // returned as it came.
  for (const std::string& item : items) text += " " + item;
  return text;
}

}  // namespace

std::string NoDeviceFoundMessage(Language language) {
  return Worded({"Tredlix フットスイッチが見つかりません。接続してからもう一度実行して下さい。",
                 "No Tredlix foot switch was found. Connect one and try again."},
                language);
}

std::string EnumerationFailedMessage(Language language) {
  return Worded({"接続されている HID デバイスの一覧を読み取れませんでした。",
                 "The list of connected HID devices could not be read."},
                language);
}

// The number comes in as text and is shown just as passed. "5" with two devices gives "There is no
// device 5. 2 devices were found."
std::string NoSuchDeviceMessage(const std::string& deviceNumber, int deviceCount, Language language) {
  return Worded({"デバイス %1 はありません。%2", "There is no device %1. %2"}, language,
                {deviceNumber, DevicesFound(deviceCount, language)});
}

std::string NoDeviceNamedMessage(const std::string& device, int deviceCount, Language language) {
  return Worded(
      {"パスまたはシリアル番号が「%1」のデバイスはありません。%2", "No device has the path or serial number '%1'. %2"},
      language, {device, DevicesFound(deviceCount, language)});
}

// Lists the numbers of the matching devices so the user can tell which ones share the name, and
// asks for the path to tell them apart.
std::string SeveralDevicesNamedMessage(const std::string& device, const std::vector<int>& deviceNumbers,
                                       Language language) {
  return Worded({"「%1」に当てはまるデバイスが複数あります（%2）。代わりにデバイスのパスを指定して下さい。",
                 "'%1' fits more than one device (%2). Give the device path instead."},
                language, {device, JoinedNumbers(deviceNumbers)});
}

std::string AccessDeniedMessage(int deviceNumber, Language language) {
  return Worded({"デバイス %1 は接続されていますが、開く権限がありません。\n"
                 "ログインしているユーザーにアクセスを許可する udev ルールは、"
                 "「tredlixctl udev-rule」で表示できます。",
                 "Device %1 is connected, but you have no permission to open it.\n"
                 "Run 'tredlixctl udev-rule' for the udev rule that gives the logged-in user access."},
                language, {std::to_string(deviceNumber)});
}

// The pedal count is used only for RefusedPedalCount; the other refusals have fixed texts.
// Accepted and RefusedGeneration0 have no text here and give an empty string, so a caller must
// handle those two before printing the result.
std::string DeviceRefusalMessage(DeviceAcceptance acceptance, int pedalCount, Language language) {
  switch (acceptance) {
    case DeviceAcceptance::RefusedGeneration1:
      return Worded(FirstGenerationRefusalText, language);
    case DeviceAcceptance::RefusedOtherGeneration:
      return Worded(OtherGenerationRefusalText, language);
    case DeviceAcceptance::RefusedPedalCount:
      return Worded(PedalCountRefusalText, language, {std::to_string(pedalCount)});
    case DeviceAcceptance::Accepted:
    case DeviceAcceptance::RefusedGeneration0:
      break;
  }
  return {};
}

std::string NoUsableVersionMessage(int deviceNumber, Language language) {
  return Worded({"デバイス %1 が報告するファームウェアのバージョンには、このツールは対応していません。",
                 "Device %1 reports a firmware version this tool cannot work with."},
                language, {std::to_string(deviceNumber)});
}

std::string CommunicationFailedMessage(Language language) {
  return Worded({"フットスイッチとの USB 通信に失敗しました。接続を確認して、もう一度コマンドを実行して下さい。",
                 "USB communication with the foot switch failed. Check that it is connected and run the command "
                 "again."},
                language);
}

// The requested number counts from 1. Pedal 4 on a device with three gives "There is no pedal 4:
// the device has 3 pedals.", where the last two words come from PedalCount.
std::string NoSuchPedalMessage(int pedalNumber, int pedalCount, Language language) {
  return Worded(
      {"ペダル %1 はありません。このデバイスのペダル数は %2 です。", "There is no pedal %1: the device has %2."},
      language, {std::to_string(pedalNumber), PedalCount(pedalCount, language)});
}

// The mode is only printed here, not checked. The range 0 to 10 is written into both texts, so it
// has to be changed together with the check that leads to this message.
std::string ModeNotWritableMessage(const std::string& path, int outputMode, Language language) {
  return Worded({"%1: 出力モード %2 はペダルに書き込めません（書き込めるのはモード 0 から 10 までです）。",
                 "%1: output mode %2 cannot be written to a pedal (modes 0 to 10 only)."},
                language, {path, std::to_string(outputMode)});
}

std::string FileErrorMessage(const std::string& path, const std::error_code& error, Language language) {
  // Settings files are the only files read under a size limit.
  return Worded({"%1: %2", "%1: %2"}, language, {path, FileErrorText(error, SettingsFileLimit, language)});
}

std::string ConfirmationNeedsTerminalMessage(Language language) {
  return Worded({"確認なしでは工場出荷状態に戻しません。端末から実行するか、--yes を付けて下さい。",
                 "The factory settings are restored only after confirmation. Run this on a terminal or add --yes."},
                language);
}

// Ends in a space and no line break, so the answer is typed on the same line. The capital N marks
// "no" as the default.
std::string FactoryResetQuestion(int deviceNumber, Language language) {
  return Worded({"デバイス %1 のすべてのペダルを工場出荷状態に戻しますか？ [y/N] ",
                 "Restore the factory settings of every pedal of device %1? [y/N] "},
                language, {std::to_string(deviceNumber)});
}

std::string FactoryResetCancelledMessage(Language language) {
  return Worded({"キャンセルしました。何も変更していません。", "Canceled. Nothing was changed."}, language);
}

std::string FactoryResetDoneMessage(Language language) {
  return Worded({"工場出荷状態に戻しました。", "The factory settings were restored."}, language);
}

std::string FactoryResetFailedMessage(Language language) {
  return Worded({"工場出荷状態に戻せませんでした。", "The factory settings could not be restored."}, language);
}

std::string OutputFailedMessage(Language language) {
  // ToolPrefix is a string_view, so it is made a string before the message can be appended with +.
  return std::string(ToolPrefix) +
         Worded({"出力を書き込めませんでした。", "the output could not be written."}, language);
}

// Takes an index from 0 and shows the number from 1 beside the pedal's name; the name is looked up
// with the pedal count because it depends on both. The list should hold at least one difference,
// or the sentence ends with nothing after its colon.
std::string ReadsBackOtherwiseMessage(int pedalIndex, int pedalCount, int outputMode,
                                      const std::vector<ByteDifference>& differences, Language language) {
  std::string listed;
  for (const ByteDifference& difference : differences) {
    // The separator goes in only once something is listed, so none leads or trails. English uses a
    // semicolon between differences.
    if (!listed.empty()) listed += Bilingual{"、", "; "}.In(language);
    listed += DifferenceText(difference, language);
  }
  return Worded(
      {"ペダル %1（%2）に出力モード %3 で書き込んだ内容と、デバイスが保持している内容が異なります: %4。",
       "Pedal %1 (%2) does not hold what was written to it in output mode %3: %4."},
      language,
      {PedalNumber(pedalIndex), GetPedalName(pedalIndex, pedalCount, language), std::to_string(outputMode), listed});
}

std::string FileExistsMessage(const std::string& path, Language language) {
  return Worded({"%1: バックアップのファイルが既にあります。置き換えるには --force を付けて下さい。",
                 "%1: a backup file is already there. Add --force to replace it."},
                language, {path});
}

std::string NothingWrittenMessage(Language language) {
  return Worded({"何も書き込んでいません。", "Nothing was written."}, language);
}

std::string EarlierFileRemovedMessage(const std::string& path, Language language) {
  return Worded(
      {"%1: 以前のバックアップのファイルを削除しました。", "%1: this file of the earlier backup was removed."},
      language, {path});
}

std::string EarlierFileSetAsideMessage(const std::string& path, const std::string& standsAt, Language language) {
  return Worded({"%1: 以前のファイルを元に戻せませんでした。%2 として残してあります。",
                 "%1: the earlier file could not be put back; it is kept as %2."},
                language, {path, standsAt});
}

std::string DanglingLinkMessage(const std::string& path, const std::string& linkTarget, Language language) {
  return Worded({"%1: 存在しない %2 へのシンボリックリンクです。", "%1: a symbolic link to %2, which does not exist."},
                language, {path, linkTarget});
}

std::string SeveralFilesForPedalMessage(int pedalNumber, const std::vector<std::string>& paths, Language language) {
  return WithItems(Worded({"ペダル %1 用のファイルが複数あります:", "There is more than one file for pedal %1:"},
                          language, {std::to_string(pedalNumber)}),
                   paths);
}

// The Japanese sentence starts with the folder and the English one ends with it, so %3 stands
// first in one and last in the other while the order of the values stays the same.
std::string NoFileForPedalMessage(int pedalIndex, int pedalCount, const std::string& folder, Language language) {
  return Worded({"%3 にペダル %1（%2）のファイルがありません。", "Pedal %1 (%2) has no file in %3."}, language,
                {PedalNumber(pedalIndex), GetPedalName(pedalIndex, pedalCount, language), folder});
}

std::string FileForMissingPedalMessage(const std::string& path, int pedalNumber, int pedalCount, Language language) {
  return Worded({"%1: ペダル %2 用のファイルですが、このデバイスのペダル数は %3 です。",
                 "%1: the file is for pedal %2, but the device has %3."},
                language, {path, std::to_string(pedalNumber), PedalCount(pedalCount, language)});
}

// Expects each item to hold the path and its save time already joined; nothing is formatted here
// beyond the spaces between items.
std::string NotSavedTogetherMessage(const std::vector<std::string>& filesWithTimes, Language language) {
  return WithItems(Worded({"これらのファイルは 1 回のバックアップで保存されたものではありません:",
                           "The files were not saved by the same backup:"},
                          language),
                   filesWithTimes);
}

// Mixes two ways of counting: pedalIndex starts at 0, while writtenPedalNumbers already start at
// 1. Index 2 with {1, 2} reports pedal 3 as failed, then "Pedals 1, 2 were written before it."
std::string RestoreStoppedMessage(int pedalIndex, int pedalCount, const std::vector<int>& writtenPedalNumbers,
                                  Language language) {
  // Here %1 takes the list of pedal numbers, not a count. The size of the list only picks between
  // "Pedal" and "Pedals", which is why For is called separately instead of Counted.
  constexpr CountedText Written{"それまでにペダル %1 に書き込みました。", "Pedal %1 was written before it.",
                                "Pedals %1 were written before it."};
  const std::string written =
      writtenPedalNumbers.empty()
          ? Worded({"それまでに書き込んだペダルはありません。", "No pedal was written before it."}, language)
          : Worded(Written.For(writtenPedalNumbers.size()), language, {JoinedNumbers(writtenPedalNumbers)});
  return Worded({"ペダル %1（%2）に書き込めませんでした。%3", "Pedal %1 (%2) could not be written. %3"}, language,
                {PedalNumber(pedalIndex), GetPedalName(pedalIndex, pedalCount, language), written});
}

std::string RestoreIncompleteMessage(Language language) {
  return Worded({"何も書き込んでいません。ファイルのあるペダルだけでも書き込むには、--partial を付けて下さい。",
                 "Nothing was written. Add --partial to write the pedals that do have a file."},
                language);
}

}  // namespace tredlix::cli
