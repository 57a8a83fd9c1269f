#include "settingsfile/SettingsFileMessages.h"

namespace tredlix {

std::string IncorrectDataMessage(const std::string& path) { return path + " には正しくないデータが含まれています。"; }

std::string MissingItemMessage(const std::string& path) { return path + " には必要な項目がありません。"; }

std::string NotUsableMessage(const std::string& path) { return path + " は、このフットスイッチの設定には使えません。"; }

std::string SettingsFileReadMessage(const SettingsFileReadResult& result, const std::string& path) {
  switch (result.Status) {
    case SettingsFileStatus::Accepted:
      return {};
    case SettingsFileStatus::MissingItem:
      return MissingItemMessage(path);
    case SettingsFileStatus::NotUsable:
      return NotUsableMessage(path);
    case SettingsFileStatus::IncorrectData:
      return IncorrectDataMessage(path);
    case SettingsFileStatus::CannotRead:
      return result.SystemError;
  }
  return {};
}

}  // namespace tredlix
