/*
 * Moves one pedal's setting between the window's record and a settings file. Saving takes the
 * record in State.Pedals as it stands and does not ask the device. Loading applies the file to a
 * copy of that record, has the user confirm the copy in the advanced dialog, and then updates the
 * record, the view and the device in that order. Cancelling a file dialog ends either path without
 * a message.
 */
#include "app/SettingsFileFlow.h"

#include <QDir>
#include <QFileInfo>
#include <ctime>

#include "app/MainWindowParts.h"
#include "app/MainWindowView.h"
#include "app/SettingDialogFlow.h"
#include "app/WindowDevice.h"
#include "app/WindowState.h"
#include "log/LocalTime.h"
#include "settingsfile/SettingsFileMessages.h"
#include "settingsfile/SettingsFileReader.h"
#include "settingsfile/SettingsFileWriter.h"
#include "ui/DisplayLanguage.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

FilePrompt SettingsFilePrompt(const QString& proposedName) {
  return {WindowTexts::tr("ZORVEK設定ファイル(*.zvk)"), QStringLiteral("zvk"), proposedName};
}

// The system's own words about a file, alone in a box.
void ShowSystemError(UiPrompts& prompts, const QString& text) {
  prompts.ShowMessage({QString(), text, PromptIcon::None, PromptButtons::Ok, PromptAnswer::Ok});
}

// A name typed without extension gets the settings file's own, whatever the file dialog did.
QString WithExtension(const QString& file) {
  // "pedal" becomes "pedal.zvk", while "pedal.txt" and "my.pedal" already have a suffix and stay
  // as they are.
  return QFileInfo(file).suffix().isEmpty() ? file + QStringLiteral(".zvk") : file;
}

}  // namespace

void SavePedalToFile(MainWindowParts& parts, int pedalNo) {
  const std::optional<QString> file =
      parts.Prompts.GetSaveFileName(SettingsFilePrompt(parts.View.Column(pedalNo).Name()));
  if (!file) {
    return;
  }
  // The firmware version passed along is 0.0.0 when no found device matches the chosen slot.
  const auto saved =
      SavePedalSettings(ToPath(WithExtension(*file)), parts.State.Pedals.at(static_cast<std::size_t>(pedalNo)),
                        VersionOf(parts.State, parts.Device.Chosen()), LocalCalendarTime(std::time(nullptr)));
  if (!saved) {
    ShowSystemError(parts.Prompts, ToQString(FileErrorText(saved.Error(), SettingsFileLimit, DisplayLanguage())));
  }
}

void WriteFileToPedal(MainWindowParts& parts, int pedalNo) {
  const std::optional<QString> chosen = parts.Prompts.GetOpenFileName(SettingsFilePrompt(QString()));
  if (!chosen) {
    return;
  }
  const QString file = QFileInfo(*chosen).absoluteFilePath();
  const SettingsFileRead read = ReadSettingsFile(ToPath(file));
  // This case has to come before the general one below, which would also match it but builds its
  // text from the settings file messages and names the path.
  if (!read && read.Error().Status == SettingsFileStatus::CannotRead) {
    ShowSystemError(parts.Prompts, ToQString(FileErrorText(read.Error().Error, SettingsFileLimit, DisplayLanguage())));
    return;
  }
  if (!read) {
    parts.Prompts.ShowMessage({MessageCaption(),
                               ToQString(SettingsFileReadMessage(
                                   read.Error(), QDir::toNativeSeparators(file).toStdString(), DisplayLanguage())),
                               PromptIcon::Error, PromptButtons::Ok, PromptAnswer::Ok});
    return;
  }

  // The device keeps its setting until the user confirms the file's; so does the record.
  const auto index = static_cast<std::size_t>(pedalNo);
  PedalSetting fromFile = parts.State.Pedals.at(index);
  ApplySettingsFile(*read, fromFile);
  const DialogAnswer answer = AskInAdvancedDialog(parts, pedalNo, fromFile, true);
  if (!answer.Write) {
    // The dialog last showed the file's values, not the record's, so it must not come back as a
    // kept one.
    parts.State.AdvancedDialogKept.at(index) = false;
    return;
  }
  // The dialog's answer is stored rather than fromFile, since the user may have edited the values.
  // WritePedalToDevice gets only the pedal number, so the record must hold the setting before that
  // call.
  parts.State.Pedals.at(index) = answer.Setting;
  parts.View.DescribePedal(pedalNo, answer.Setting);
  WritePedalToDevice(parts, pedalNo, false);
}

}  // namespace tredlix
