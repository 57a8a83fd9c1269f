/*
 * Supplies the Japanese texts that tests compare with what the program shows, each from an inline
 * function so that several test files can include the header without clashing definitions. Message
 * texts break their lines with \r\n and description boxes with \n, and an exact comparison sees
 * the difference. The texts are fixed, except that DeviceGuidance builds its text around a line
 * from the caller. FactoryDescriptions gathers the description boxes into a list indexed by pedal.
 */
#pragma once

#include <QString>
#include <vector>

// The texts the user reads, written out here independently of the program's own constants.
namespace tredlix::testing::expected {

inline QString StartGuidance() {
  return QStringLiteral(
      "フットスイッチを接続し、[フットスイッチを見つける]ボタンをクリックして下さい。\r\n"
      "2台以上を接続することもできます。\r\n"
      "フットスイッチの設定を行わない場合、このアプリを終了して下さい。");
}

// Differs from StartGuidance in one word of the last sentence, このプログラム where that one says このアプリ,
// so the two cannot share a text.
inline QString ConnectGuidance() {
  return QStringLiteral(
      "フットスイッチを接続し、[フットスイッチを見つける]ボタンをクリックして下さい。\r\n"
      "2台以上を接続することもできます。\r\n"
      "フットスイッチの設定を行わない場合、このプログラムを終了して下さい。");
}

inline QString OtherDeviceGuidance() {
  return QStringLiteral(
      "別のフットスイッチを選んで下さい。\r\n"
      "フットスイッチの設定を行わない場合、このプログラムを終了して下さい。");
}

// The space between ] and ボタン belongs to this text; ConnectGuidance has none there, and an exact
// comparison tells them apart.
inline QString CommunicationError() {
  return QStringLiteral(
      "USB通信エラーが発生しました。\r\n"
      "フットスイッチの接続を確認し、[フットスイッチを見つける] ボタンをクリックして下さい。");
}

// The hint names Linux's udev rule: other systems never show it.
inline constexpr const char* NoPermissionHintIsLinuxOnly = "the permission hint names Linux's udev rule";

inline QString NoPermissionToOpen() {
  return QStringLiteral(
      "フットスイッチは接続されていますが、このユーザーには開く権限がありません。\r\n"
      "パッケージ tredlix をインストールするか（udev ルールも一緒にインストールされます）、"
      "「tredlixctl udev-rule」が表示するルールを /etc/udev/rules.d/70-tredlix.rules に書き込んでから、"
      "フットスイッチを接続し直して下さい。");
}

inline QString NoDevice() {
  return QStringLiteral(
      "フットスイッチが見つかりません。1つ以上のゾルベクフットスイッチを接続して下さい。\r\n"
      "なお、フットスイッチメニューにある機能体験モードを使えば、フットスイッチを接続せずに機能を体験することができます。");
}

inline QString TryOutGuidance() {
  return QStringLiteral(
      "----- 機能体験モード -----\r\n"
      "ただ今、フットスイッチと通信することなく、このアプリケーションの機能を体験して頂いております。\r\n"
      "「フットスイッチを見つける」ボタン以外のすべての機能を体験できます。\r\n"
      "フットスイッチが接続されていても、その設定はおこなわれません。");
}

// Guidance after reading a device; line is the line for its pedal count.
inline QString DeviceGuidance(bool onlyDevice, const QString& line) {
  // Nothing is inserted between the parts, so line must end with its own \r\n if the closing
  // advice is to start on a new line.
  return (onlyDevice ? QStringLiteral("フットスイッチの現在の設定が下に表示されています。\r\n")
                     : QStringLiteral("選択されたフットスイッチの現在の設定が下に表示されています。\r\n")) +
         line +
         QStringLiteral(
             "ご希望の設定ができない場合、高度な設定をお試し下さい。\r\n"
             "フットスイッチの設定を完了した場合または行わない場合、このプログラムを終了して下さい。");
}

inline QString FactoryResetQuestion() {
  return QStringLiteral(
      "このフットスイッチの設定を工場出荷状態に戻します。よろしいですか？\r\n"
      "工場出荷状態に戻す場合は [OK]、何も行わない場合は [キャンセル] をクリックして下さい。");
}

// The description boxes of the factory settings of the pedals.
inline QString LeftClickDescription() { return QStringLiteral("[設定されている機能] クリック\n[ボタン] 左"); }
inline QString EnterKeyDescription() {
  return QStringLiteral("[設定されている機能] キー出力\n[キー] Enter (Return)\n[モディファイア] なし");
}
inline QString RightClickDescription() { return QStringLiteral("[設定されている機能] クリック\n[ボタン] 右"); }
inline QString LeftArrowDescription() {
  return QStringLiteral(
      "[設定されている機能] キー出力\n"
      "[キー] ←\n"
      "[キー説明] 左矢印\n"
      "[モディファイア] なし");
}
inline QString RightArrowDescription() {
  return QStringLiteral(
      "[設定されている機能] キー出力\n"
      "[キー] →\n"
      "[キー説明] 右矢印\n"
      "[モディファイア] なし");
}

// The description boxes of a device's factory settings, by pedal index.
inline std::vector<QString> FactoryDescriptions() {
  // Index 0 is the left click and index 4 the right arrow. The list has five entries whatever the
  // device, so for a two-pedal device entries 0 and 1 apply.
  return {LeftClickDescription(), EnterKeyDescription(), RightClickDescription(), LeftArrowDescription(),
          RightArrowDescription()};
}

inline QString FactoryResetDone() { return QStringLiteral("このフットスイッチの設定を工場出荷状態に戻しました。"); }

inline QString FactoryResetFailed() {
  return QStringLiteral(
      "エラーが発生しました。\r\nこのフットスイッチの設定を工場出荷状態に戻すことができませんでした。");
}

}  // namespace tredlix::testing::expected
