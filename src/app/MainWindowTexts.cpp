/*
 * Composes the main window's wording for the flows, the view and the menu. Most texts are Japanese
 * literals passed to tr, where the literal is also the key of its translation: changing one
 * character of it loses the translation, and the Japanese is shown instead. Pedal names, setting
 * descriptions and device refusals come from the model and firmware texts, worded for
 * DisplayLanguage(). The functions keep no state and build their text anew on each call, so the
 * result follows the language in force at that moment.
 */
#include "app/MainWindowTexts.h"

#include "model/PedalDescription.h"
#include "text/FirmwareTexts.h"
#include "tredlix/BuildConfig.h"
#include "tredlix/UdevRule.h"
#include "ui/DisplayLanguage.h"
#include "ui/TextConversion.h"
#include "ui/WindowTexts.h"

namespace tredlix::texts {
namespace {

// programWord replaces %1, so StartGuidance and TryOutOffGuidance share one translated text and
// differ in this word alone.
QString ConnectGuidance(const QString& programWord) {
  return WindowTexts::tr(
             "フットスイッチを接続し、[フットスイッチを見つける]ボタンをクリックして下さい。\r\n"
             "2台以上を接続することもできます。\r\n"
             "フットスイッチの設定を行わない場合、この%1を終了して下さい。")
      .arg(programWord);
}

// Names the buttons as they are labelled at this pedal count. The default branch serves 4 and 5
// pedals, speaking of the leftmost and rightmost, and would also take any unexpected count.
QString PedalCountLine(int pedalCount) {
  switch (pedalCount) {
    case 1:
      return WindowTexts::tr(
          "設定を変更する場合、[ペダルの設定(標準)]ボタンをクリックして、フットスイッチの出力を設定して下さい。\r\n");
    case 2:
      return WindowTexts::tr(
          "設定を変更する場合、[左ペダルの設定(標準)]ボタンまたは[右ペダルの設定(標準)]ボタンをクリックして、"
          "フットスイッチの出力を設定して下さい。\r\n");
    case 3:
      return WindowTexts::tr(
          "設定を変更する場合、[左ペダルの設定(標準)]ボタン～[右ペダルの設定(標準)]ボタンをクリックして、"
          "フットスイッチの出力を設定して下さい。\r\n");
    default:
      return WindowTexts::tr(
          "設定を変更する場合、[左端ペダルの設定(標準)]ボタン～[右端ペダルの設定(標準)]ボタンをクリックして、"
          "フットスイッチの出力を設定して下さい。\r\n");
  }
}

// Both values go into one arg call, which replaces the markers in a single pass; a percent sign
// followed by a digit in the first value is then not mistaken for a marker.
QString DownloadFrom(const QString& what) {
  return WindowTexts::tr("%1は、下記からダウンロードすることができます。\r\n%2")
      .arg(what, ToQString(build::SupportUrl));
}

}  // namespace

QString FindButton() { return WindowTexts::tr("フットスイッチを見つける"); }
QString PedalNamePlaceholder() { return WindowTexts::tr("ペダル名称"); }
QString MissingPedal() { return QStringLiteral("-----"); }

QString NoDevice() {
  return WindowTexts::tr(
      "フットスイッチが見つかりません。1つ以上のゾルベクフットスイッチを接続して下さい。\r\n"
      "なお、フットスイッチメニューにある機能体験モードを使えば、フットスイッチを接続せずに機能を体験することができます。");
}

// tr fills in %n from pedalCount and picks the plural form of the translation; %1 is left for arg,
// which puts in the slot.
QString DeviceListEntry(int slot, int pedalCount) {
  return WindowTexts::tr("フットスイッチ No.%1 （ペダル数 %n）", nullptr, pedalCount).arg(slot);
}

// A single device gets the count line alone, since there is nothing to choose. For 2 the count
// line is followed by the request to pick one from the list.
QString DevicesFound(int deviceCount) {
  const QString count = WindowTexts::tr("接続されたフットスイッチの数 : %n", nullptr, deviceCount);
  if (deviceCount == 1) {
    return count;
  }
  return count + WindowTexts::tr(
                     "\r\n右のリストから中から一つ選択して下さい。\r\n"
                     "フットスイッチの設定を行わない場合、このプログラムを終了して下さい。");
}

QString DeviceRefusal(DeviceAcceptance acceptance, int pedalCount) {
  switch (acceptance) {
    case DeviceAcceptance::RefusedGeneration1:
      return ToQString(Worded(FirstGenerationRefusalText, DisplayLanguage()));
    case DeviceAcceptance::RefusedOtherGeneration:
      return ToQString(Worded(OtherGenerationRefusalText, DisplayLanguage()));
    case DeviceAcceptance::RefusedPedalCount:
      return ToQString(Worded(PedalCountRefusalText, DisplayLanguage(), {std::to_string(pedalCount)}));
    // Listed without a default branch, so the compiler can warn when a new DeviceAcceptance value
    // is not handled here. Both of these give an empty text.
    case DeviceAcceptance::Accepted:
    case DeviceAcceptance::RefusedGeneration0:
      break;
  }
  return {};
}

QString CommunicationError() {
  return WindowTexts::tr(
      "USB通信エラーが発生しました。\r\nフットスイッチの接続を確認し、[フットスイッチを見つける] ボタンをクリックして下さい。");
}

QString NoPermissionToOpen() {
  return WindowTexts::tr(
             "フットスイッチは接続されていますが、このユーザーには開く権限がありません。\r\n"
             "パッケージ tredlix をインストールするか（udev ルールも一緒にインストールされます）、"
             "「tredlixctl udev-rule」が表示するルールを /etc/udev/rules.d/%1 に書き込んでから、"
             "フットスイッチを接続し直して下さい。")
      .arg(ToQString(build::UdevRuleFileName));
}

// Gives one head line, one line for each difference in the order received, and a closing advice.
// An empty list would leave just the head and the advice, so callers are expected to have found a
// difference.
QString ReadsBackOtherwise(const QString& pedalName, int outputMode, const std::vector<ByteDifference>& differences) {
  QString text =
      WindowTexts::tr("%1に書き込んだ設定を読み出したところ、書き込んだ内容と異なっていました（出力モード %2）。")
          .arg(pedalName)
          .arg(outputMode);
  for (const ByteDifference& difference : differences) {
    // Set by the switch below; Index is printed as it stands, with no shift between counting from
    // 0 and from 1.
    QString where;
    switch (difference.Field) {
      case RecordField::OutputMode:
        where = WindowTexts::tr("出力モード");
        break;
      case RecordField::CommonData:
        where = WindowTexts::tr("共通データ %1 バイト目").arg(difference.Index);
        break;
      case RecordField::AdditionalData:
        where = WindowTexts::tr("追加データ %1 バイト目").arg(difference.Index);
        break;
    }
    // Only the bytes are upper case; the words around them are the translation's.
    const auto hex = [](int byte) { return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper(); };
    // The bytes are padded to two hexadecimal digits: 10 is shown as 0A and 255 as FF.
    text += QStringLiteral("\r\n") + where +
            WindowTexts::tr("：書き込み %1、読み出し %2").arg(hex(difference.Written), hex(difference.Read));
  }
  return text +
         WindowTexts::tr(
             "\r\nフットスイッチが故障している可能性があります。もう一度書き込むか、サポートにお問い合わせ下さい。");
}

QString StartGuidance() { return ConnectGuidance(WindowTexts::tr("アプリ")); }
QString TryOutOffGuidance() { return ConnectGuidance(WindowTexts::tr("プログラム")); }

QString TryOutGuidance() {
  return WindowTexts::tr(
      "----- 機能体験モード -----\r\n"
      "ただ今、フットスイッチと通信することなく、このアプリケーションの機能を体験して頂いております。\r\n"
      "「フットスイッチを見つける」ボタン以外のすべての機能を体験できます。\r\n"
      "フットスイッチが接続されていても、その設定はおこなわれません。");
}

QString OtherDeviceGuidance() {
  return WindowTexts::tr(
      "別のフットスイッチを選んで下さい。\r\n"
      "フットスイッチの設定を行わない場合、このプログラムを終了して下さい。");
}

// Three pieces in a fixed order: what is displayed below, which buttons change it, and what to do
// when finished. With onlyDevice true and 2 pedals the first speaks of "the" foot switch rather
// than the selected one, and the second names the left and right buttons.
QString SelectedDeviceGuidance(bool onlyDevice, int pedalCount) {
  const QString head = onlyDevice ? WindowTexts::tr("フットスイッチの現在の設定が下に表示されています。\r\n")
                                  : WindowTexts::tr("選択されたフットスイッチの現在の設定が下に表示されています。\r\n");
  return head + PedalCountLine(pedalCount) +
         WindowTexts::tr(
             "ご希望の設定ができない場合、高度な設定をお試し下さい。\r\n"
             "フットスイッチの設定を完了した場合または行わない場合、このプログラムを終了して下さい。");
}

QString FactoryResetQuestion() {
  return WindowTexts::tr(
      "このフットスイッチの設定を工場出荷状態に戻します。よろしいですか？\r\n"
      "工場出荷状態に戻す場合は [OK]、何も行わない場合は [キャンセル] をクリックして下さい。");
}

QString FactoryResetDone() { return WindowTexts::tr("このフットスイッチの設定を工場出荷状態に戻しました。"); }

QString FactoryResetFailed() {
  return WindowTexts::tr(
      "エラーが発生しました。\r\nこのフットスイッチの設定を工場出荷状態に戻すことができませんでした。");
}

QString QuickStartGuide() { return DownloadFrom(WindowTexts::tr("クイックスタートガイド")); }
QString Manual() { return DownloadFrom(WindowTexts::tr("取扱説明書")); }

QString VersionInformation() {
  return WindowTexts::tr("ゾルベク フットスイッチ TX2用 Windowsアプリ\r\nバージョン: %1")
      .arg(ToQString(build::ProgramVersion));
}

// The name depends on the count as well as the index, so it has to be asked for again when another
// device is chosen.
QString PedalName(int pedalNo, int numberOfPedals) {
  return ToQString(GetPedalName(pedalNo, numberOfPedals, DisplayLanguage()));
}

QString PedalDescription(const PedalSetting& setting) { return ToQString(PedalContents(setting, DisplayLanguage())); }

PedalTexts ForPedal(int pedalNo, int numberOfPedals) {
  const QString name = PedalName(pedalNo, numberOfPedals);
  const QString k = QString::number(pedalNo + 1);
  // The values fill PedalTexts by position: label, standard button, advanced button, write item,
  // save item. They share one type, so the compiler would not notice two of them swapped.
  return {name, WindowTexts::tr("%1の設定（標準）").arg(name), WindowTexts::tr("%1の設定（高度）").arg(name),
          WindowTexts::tr("その設定を%1に書き込む(&%2)...").arg(name, k),
          WindowTexts::tr("%1の設定を(&%2)...").arg(name, k)};
}

// arg replaces both occurrences of %1, so pedalNo 1 shows pedal 2 and gets 2 as its access key.
QString UnnamedWriteMenuItem(int pedalNo) {
  const QString k = QString::number(pedalNo + 1);
  return WindowTexts::tr("その設定をペダル%1に書き込む(&%1)...").arg(k);
}

QString UnnamedSaveMenuItem(int pedalNo) {
  const QString k = QString::number(pedalNo + 1);
  return WindowTexts::tr("ペダル%1の設定を(&%1)...").arg(k);
}

}  // namespace tredlix::texts
