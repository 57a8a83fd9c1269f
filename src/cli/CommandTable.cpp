/*
 * Holds the one list of commands the tool knows and looks a command up by name. An entry carries
 * what the parser needs to check the arguments, the help texts in both languages and the function
 * that runs the command, so parsing, help and dispatch all rest on the same row. The table is
 * constant and built at compile time; callers get views or pointers into it, which stay valid as
 * long as the program runs.
 */
#include "cli/CommandTable.h"

#include <algorithm>
#include <array>

#include "cli/Commands.h"

namespace tredlix::cli {
namespace {

// The array size must match the number of rows: too many rows do not compile, while too few leave
// an empty entry at the end, with an empty name and a null Run. In each row the operand text and
// the count must agree, as with "PEDAL FILE" and 2, since the parser checks the count and shows
// the text in its error. Operands that start with "PEDAL" also make the parser read the first one
// as a pedal number. An option is accepted only if its bit is set here, so a row should list just
// those its function acts on.
constexpr std::array<CommandEntry, 10> Table{{
    {"list",
     "",
     0,
     OptionJson,
     {"接続されているフットスイッチを一覧表示します", "list the connected foot switches"},
     {"見出しに続けて、見つかったデバイスごとに 1 行ずつ、番号、ファームウェアの\n"
      "バージョン、ペダル数、デバイスのパス、USB シリアル番号（報告しないデバイス\n"
      "では「-」）を表示します。",
      "Prints a header, then one line per device found: its number, firmware version, pedal count,\n"
      "device path and USB serial number (\"-\" when the device reports none)."},
     RunList},
    {"show",
     "",
     0,
     OptionDevice | OptionJson,
     {"デバイスのすべてのペダルの設定を表示します", "show the settings of every pedal of a device"},
     {"ペダルごとに番号と名前を表示し、続けてその設定の説明を表示します。",
      "Prints each pedal's number and name, followed by the description of its settings."},
     RunShow},
    {"describe",
     "FILE",
     1,
     OptionJson,
     {"設定ファイルの設定を説明します", "describe the settings in a settings file"},
     {"FILE に保存されている設定の説明を表示します。デバイスは必要ありません。",
      "Prints the description of the settings held in FILE. No device is needed."},
     RunDescribe},
    {"save",
     "PEDAL FILE",
     2,
     OptionDevice,
     {"ペダルの設定を設定ファイルに保存します", "save a pedal's settings to a settings file"},
     {"デバイスからペダル PEDAL（1 から数えます）を読み出し、その設定を\n"
      "FILE に保存します。",
      "Reads pedal PEDAL (counted from 1) from the device and saves its settings as FILE."},
     RunSave},
    {"load",
     "PEDAL FILE",
     2,
     OptionDevice | OptionNoVerify,
     {"設定ファイルをペダルに書き込みます", "write a settings file to a pedal"},
     {"FILE を読み込んで、その設定をペダル PEDAL（1 から数えます）に書き込み、\n"
      "ペダルを読み出して確認してから、新しい説明を表示します。",
      "Reads FILE, writes its settings to pedal PEDAL (counted from 1), reads the pedal back to\n"
      "check it and prints the new description."},
     RunLoad},
    {"reset",
     "",
     0,
     OptionDevice | OptionYes | OptionNoVerify,
     {"デバイスを工場出荷状態に戻します", "restore the factory settings of a device"},
     {"端末では確認を求めます。端末以外では --yes が必要です。戻した後、\n"
      "すべてのペダルを読み出して確認します。",
      "Asks for confirmation on a terminal; elsewhere, --yes is required. Every pedal is read\n"
      "back afterwards to check it."},
     RunReset},
    {"backup",
     "DIR",
     1,
     OptionDevice | OptionForce,
     {"デバイスのすべてのペダルをフォルダーに保存します", "save every pedal of a device into a folder"},
     {"すべてのペダルを読み出し、それぞれを設定ファイルとして DIR に保存します。\n"
      "DIR がなければ作成します。ファイルの名前は 1-中央ペダル.zvk のように、\n"
      "ペダルの名前から付けます。以前のバックアップのファイルがあると、\n"
      "何も書き込まずに終了します。--force を付けると、それらをまとめて置き換えます。\n"
      "新しいバックアップは全部そろうか、まったく作られないかのどちらかです。\n"
      "以前のバックアップのファイルのうち、新しいバックアップで使わないものは削除して、\n"
      "その名前を表示します。DIR のほかのファイルには触れません。",
      "Reads every pedal and saves each as a settings file in DIR, which is created if missing.\n"
      "The files are named after the pedal, as in 1-中央ペダル.zvk, in Japanese whatever the\n"
      "language, so that restore finds them in any language. If files of an earlier backup\n"
      "are there, nothing is written; --force replaces them all at once. The new backup appears\n"
      "whole or not at all. Files of the earlier backup that the new one does not use are\n"
      "removed, and their names are printed. Nothing else in DIR is touched."},
     RunBackup},
    {"restore",
     "DIR",
     1,
     OptionDevice | OptionPartial | OptionNoVerify,
     {"backup で作ったフォルダーをデバイスに書き戻します", "write a folder made by backup back to a device"},
     {"DIR にある、backup が付ける名前の設定ファイルをすべて読み込み、それぞれを\n"
      "そのペダルに書き込んでから、ペダルを読み出して確認します。次の場合は何も\n"
      "書き込みません: 受け付けられないファイルがある、ファイルのないペダルがある、\n"
      "デバイスにないペダルのファイルがある、ファイルの保存時刻が異なる（1 回の\n"
      "バックアップのものではない）。--partial を付けると、ファイルのあるペダルには\n"
      "それでも書き込みます。",
      "Reads every settings file in DIR named as backup names them, then writes each to its pedal\n"
      "and reads the pedal back to check it. Nothing is written when a file is rejected, when a\n"
      "pedal of the device has no file, when a file is for a pedal the device lacks or when the\n"
      "files differ in their save time (they are not of the same backup). With --partial, the\n"
      "pedals that do have a file are written regardless."},
     RunRestore},
    {"watch",
     "",
     0,
     OptionDevice,
     {"踏まれているペダルを変化のたびに表示します", "print the pressed pedals as they change"},
     {"10 ミリ秒ごとにデバイスに問い合わせ、踏まれているペダルが変わるたびに\n"
      "その名前を表示します。中断されるまで続けます。",
      "Polls the device every 10 ms and prints the names of the pressed pedals whenever they change, "
      "until interrupted."},
     RunWatch},
    {"udev-rule",
     "",
     0,
     0,
     {"デバイスにアクセスするための udev ルールを表示します", "print the udev rule for access to the device"},
     {"Linux の udev ルールを表示します。このルールで、ログインしているユーザーが\n"
      "フットスイッチを開けるようになります。",
      "Prints the Linux udev rule that lets the logged-in user open the foot switch."},
     RunUdevRule},
}};

}  // namespace

// Gives the entries in the order of the rows above, so moving a row changes the order for whoever
// walks through them.
std::span<const CommandEntry> Commands() { return Table; }

// The name must match in full and in the same case: "list" is found, "List" and "li" are not. The
// result is null for an unknown name and must be checked before use, as ParseCommandLine does.
const CommandEntry* FindCommand(std::string_view name) {
  // A linear search is enough for a table this small, and it lets the rows stand in any order. If
  // two rows had the same name, only the first could be reached.
  const auto found = std::find_if(Table.begin(), Table.end(), [name](const CommandEntry& c) { return c.Name == name; });
  // The iterator is turned into a pointer to the entry itself, not to a copy, so the caller may
  // keep it.
  return found == Table.end() ? nullptr : &*found;
}

}  // namespace tredlix::cli
