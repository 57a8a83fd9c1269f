#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <system_error>

namespace tredlix::texts {

// The texts of the menu items that work on every pedal at once, their questions and reports.
QString SaveAllPedalsItem();
QString WriteAllPedalsItem();
QString CopyToAnotherFootSwitchItem();

QString ChooseFolderToSaveInto();
QString ChooseFolderToWriteFrom();

QString ReplaceEarlierSaveQuestion(const QStringList& files);
QString AllPedalsSaved(const QString& folder, const QStringList& removedEarlierFiles);
QString NothingSaved(const QString& reason);
// A save that failed and could not put back an earlier file: where that file is kept now.
QString EarlierFilesSetAside(const QString& reason, const QStringList& namesAndWhereKept);
QString EarlierFileKeptAs(const std::filesystem::path& name, const std::filesystem::path& standsAt);
QString DanglingLinkFolder(const QString& folder, const QString& target);
// A path and the system's words about it (or the file layer's refusal).
QString PathProblem(const std::filesystem::path& path, const std::error_code& error);

QString SeveralFilesForPedal(int pedalNumber, const QStringList& files);
QString ModeNotWritable(const QString& file, int outputMode);
QString NothingWritten(const QString& reasons);
QString NotSavedTogether(const QStringList& filesWithTimes);
QString SkipFilesQuestion(const QStringList& files);
QString PedalsWithoutFileKept(const QStringList& pedalNames);
QString PedalsTargetLacksSkipped(const QStringList& pedalNames);
QString TargetPedalsKept(const QStringList& pedalNames);
QString NothingChanges(const QString& notes);

QString ChangesTitle();
QString ChangesQuestion();
QString PedalColumn();
QString NowColumn();
QString AfterColumn();
QString WriteButton();
QString CancelButton();

QString TargetTitle();
QString TargetQuestion();

QString WritingPedals();

QString PedalWritten(const QString& pedalName);
QString PedalExchangeFailed(const QString& pedalName);
QString PedalNotWritten(const QString& pedalName);
QString WritesCancelled();
QString WritesStopped();
QString WritesDone();

}  // namespace tredlix::texts
