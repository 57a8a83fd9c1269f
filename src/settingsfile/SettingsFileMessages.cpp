/*
 * Turns a refused settings file into text for the user. The three refusals of content name the
 * path; a failed read goes through FileErrorText, which words the file layer's own two codes and
 * leaves other codes to the system's message.
 */
#include "settingsfile/SettingsFileMessages.h"

#include "fileio/BoundedRead.h"
#include "fileio/FileError.h"
#include "text/PlatformTexts.h"

namespace tredlix {

std::string IncorrectDataMessage(const std::string& path, Language language) {
  return Worded({"%1 には正しくないデータが含まれています。", "%1 contains incorrect data."}, language, {path});
}

std::string MissingItemMessage(const std::string& path, Language language) {
  return Worded({"%1 には必要な項目がありません。", "%1 is missing a required item."}, language, {path});
}

std::string NotUsableMessage(const std::string& path, Language language) {
  return Worded({"%1 は、このフットスイッチの設定には使えません。", "%1 cannot be used for this foot switch."},
                language, {path});
}

std::string FileErrorText(const std::error_code& error, std::size_t limit, Language language) {
  if (error == FileError::NotRegularFile) return std::string(NotRegularFileText.In(language));
  if (error == FileError::TooLarge) {
    // The size shown is the caller's value, so it has to be the limit the file was read with.
    return Worded(FileTooLargeText, language, {SizeText(limit)});
  }
  return error.message();
}

std::string SettingsFileReadMessage(const SettingsFileProblem& problem, const std::string& path, Language language) {
  switch (problem.Status) {
    case SettingsFileStatus::MissingItem:
      return MissingItemMessage(path, language);
    case SettingsFileStatus::NotUsable:
      return NotUsableMessage(path, language);
    case SettingsFileStatus::IncorrectData:
      return IncorrectDataMessage(path, language);
    case SettingsFileStatus::CannotRead:
      // The same limit ReadSettingsFile passes to the file layer.
      return FileErrorText(problem.Error, SettingsFileLimit, language);
  }
  // Reached only by a value outside the enumeration; with no default label, compilers can warn
  // about a new status that lacks a case.
  return {};
}

}  // namespace tredlix
