/*
 * Makes the window's texts for saving all pedals to a folder, writing them back and copying them
 * to another foot switch. Fixed texts are only translated; the others fill in names and numbers or
 * join sentences and lists with line breaks. Translation happens at each call, so a text follows
 * the translator installed at that moment. The Japanese strings are also the lookup keys, so
 * rewording one detaches it from its existing translations.
 */
#include "app/AllPedalsTexts.h"

#include "settingsfile/SettingsFileMessages.h"
#include "settingsfile/SettingsFileReader.h"
#include "ui/DisplayLanguage.h"
#include "ui/TextConversion.h"
#include "ui/WindowTexts.h"

namespace tredlix::texts {
namespace {

// The same break as inside the translated strings, so joined and built-in lines match.
const QString LineBreak = QStringLiteral("\r\n");

QString Lines(const QStringList& lines) { return lines.join(LineBreak); }

// The separator is translated as well, so a language can use its own list mark.
QString Names(const QStringList& names) { return names.join(WindowTexts::tr("、")); }

}  // namespace

// The letter after the ampersand is the item's access key; A, W and C differ so that each key
// picks one item.
QString SaveAllPedalsItem() { return WindowTexts::tr("すべてのペダルをフォルダーに保存する(&A)…"); }
QString WriteAllPedalsItem() { return WindowTexts::tr("フォルダーからすべてのペダルに書き込む(&W)…"); }
QString CopyToAnotherFootSwitchItem() { return WindowTexts::tr("別のフットスイッチにコピーする(&C)…"); }

QString ChooseFolderToSaveInto() { return WindowTexts::tr("保存先のフォルダーを選んで下さい"); }
QString ChooseFolderToWriteFrom() { return WindowTexts::tr("書き込む設定を保存したフォルダーを選んで下さい"); }

QString ReplaceEarlierSaveQuestion(const QStringList& files) {
  return WindowTexts::tr("このフォルダーには、前に保存したファイルがあります。\r\n%1\r\n置き換えてよろしいですか？")
      .arg(Lines(files));
}

QString AllPedalsSaved(const QString& folder, const QStringList& removedEarlierFiles) {
  QString text = WindowTexts::tr("すべてのペダルの設定を %1 に保存しました。").arg(folder);
  if (!removedEarlierFiles.isEmpty()) {
    // Added after arg has filled in the folder, so a file name that contains "%1" is shown as it
    // is.
    text += LineBreak + WindowTexts::tr("前に保存した次のファイルは削除しました。") + LineBreak +
            Lines(removedEarlierFiles);
  }
  return text;
}

// The reason comes first and the outcome follows on its own line; NothingWritten follows the same
// pattern.
QString NothingSaved(const QString& reason) { return reason + LineBreak + WindowTexts::tr("何も保存していません。"); }

QString EarlierFilesSetAside(const QString& reason, const QStringList& namesAndWhereKept) {
  return reason + LineBreak +
         WindowTexts::tr("前に保存した次のファイルは元に戻せなかったので、別の名前で残しています。") + LineBreak +
         Lines(namesAndWhereKept);
}

QString EarlierFileKeptAs(const std::filesystem::path& name, const std::filesystem::path& standsAt) {
  // Both names go in with one arg call, which fills them in a single pass; with two calls, a "%2"
  // inside the first name would be replaced by the second.
  return QStringLiteral("%1 → %2").arg(ToShownPath(name), ToShownPath(standsAt));
}

QString DanglingLinkFolder(const QString& folder, const QString& target) {
  // One call for both paths here too, so a percent sequence in the folder's name stays as it is.
  return WindowTexts::tr("%1 はリンクですが、リンク先の %2 がありません。").arg(folder, target);
}

QString PathProblem(const std::filesystem::path& path, const std::error_code& error) {
  // The error's wording comes from the settings file messages, not from WindowTexts, so the
  // display language has to be passed along.
  return QStringLiteral("%1 : %2").arg(ToShownPath(path),
                                       ToQString(FileErrorText(error, SettingsFileLimit, DisplayLanguage())));
}

QString SeveralFilesForPedal(int pedalNumber, const QStringList& files) {
  // The number goes in first: its digits cannot bring in a new placeholder, while file names
  // might.
  return WindowTexts::tr("ペダル %1 のファイルが複数あります。\r\n%2").arg(pedalNumber).arg(Lines(files));
}

QString ModeNotWritable(const QString& file, int outputMode) {
  return WindowTexts::tr("%1 の出力モード %2 は、ペダルに書き込めません。").arg(file).arg(outputMode);
}

QString NothingWritten(const QString& reasons) {
  return reasons + LineBreak + WindowTexts::tr("何も書き込んでいません。");
}

QString NotSavedTogether(const QStringList& filesWithTimes) {
  // Ends with the statement that nothing was written, so callers need not wrap it in
  // NothingWritten again.
  return NothingWritten(
      WindowTexts::tr("このフォルダーのファイルは、別々に保存されたものです。\r\n%1").arg(Lines(filesWithTimes)));
}

QString SkipFilesQuestion(const QStringList& files) {
  return WindowTexts::tr(
             "次のファイルは、このフットスイッチにないペダルのものです。\r\n%1\r\n"
             "これらのファイルを飛ばして書き込んでよろしいですか？")
      .arg(Lines(files));
}

QString PedalsWithoutFileKept(const QStringList& pedalNames) {
  // Pedal names run on within the sentence through Names, unlike file names, which get a line
  // each.
  return WindowTexts::tr("ファイルのない次のペダルは、今の設定のままです：%1").arg(Names(pedalNames));
}

QString PedalsTargetLacksSkipped(const QStringList& pedalNames) {
  // The source's pedals that the target does not have; TargetPedalsKept covers the reverse, pedals
  // of the target that keep their settings.
  return WindowTexts::tr("コピー先にない次のペダルは、コピーしません：%1").arg(Names(pedalNames));
}

QString TargetPedalsKept(const QStringList& pedalNames) {
  return WindowTexts::tr("コピー先の次のペダルは、今の設定のままです：%1").arg(Names(pedalNames));
}

QString NothingChanges(const QString& notes) {
  QString text = WindowTexts::tr("書き込んで設定が変わるペダルはありません。");
  // Empty notes add no break, so the message does not end in a blank line.
  if (!notes.isEmpty()) text += LineBreak + notes;
  return text;
}

QString ChangesTitle() { return WindowTexts::tr("書き込む設定の確認"); }
QString ChangesQuestion() { return WindowTexts::tr("次のペダルの設定が変わります。書き込みますか？"); }
QString PedalColumn() { return WindowTexts::tr("ペダル"); }
QString NowColumn() { return WindowTexts::tr("今の設定"); }
QString AfterColumn() { return WindowTexts::tr("書き込む設定"); }
QString WriteButton() { return WindowTexts::tr("書き込む"); }
QString CancelButton() { return WindowTexts::tr("キャンセル"); }

QString TargetTitle() { return WindowTexts::tr("コピー先のフットスイッチ"); }
QString TargetQuestion() {
  return WindowTexts::tr("選んでいるフットスイッチのすべてのペダルの設定を、どのフットスイッチにコピーしますか？");
}

QString WritingPedals() { return WindowTexts::tr("ペダルの設定を書き込んでいます…"); }

// This text and the next two put the pedal's name in front, so lines for several pedals read
// alike.
QString PedalWritten(const QString& pedalName) { return WindowTexts::tr("%1 : 書き込みました。").arg(pedalName); }
QString PedalExchangeFailed(const QString& pedalName) {
  return WindowTexts::tr("%1 : 通信に失敗しました。").arg(pedalName);
}
QString PedalNotWritten(const QString& pedalName) {
  return WindowTexts::tr("%1 : 書き込んでいません。").arg(pedalName);
}
// These three speak of the whole run, not of one pedal: cancelled, stopped by a failed exchange,
// or done.
QString WritesCancelled() { return WindowTexts::tr("書き込みを途中で取り消しました。"); }
QString WritesStopped() { return WindowTexts::tr("通信に失敗したので、書き込みを途中でやめました。"); }
QString WritesDone() { return WindowTexts::tr("ペダルの設定を書き込みました。"); }

}  // namespace tredlix::texts
