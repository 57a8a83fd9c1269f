#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Result.h"
#include "model/FirmwareVersion.h"
#include "model/PedalSetting.h"

namespace tredlix {

// "2.3.2": the version line of a settings file.
std::string FormatFirmwareVersion(const FirmwareVersion& version);

// "2024/3/5 9:05:07": the save time line in the Japanese date and long time form.
std::string FormatSaveTimestamp(const std::tm& localTime);

// The whole file: byte order mark, twelve lines (fourteen for mode 9), each ending in "\r\n".
std::string FormatSettingsFile(const PedalSetting& pedal, std::string_view firmwareVersion, std::string_view savedAt);

// On failure the system's reason, and an existing file is left as it was.
Result<void, std::error_code> SaveSettingsFile(const std::filesystem::path& path, const PedalSetting& pedal,
                                               std::string_view firmwareVersion, std::string_view savedAt);

// How both programs save a pedal: its setting with its device's firmware version, saved at the
// given local time.
Result<void, std::error_code> SavePedalSettings(const std::filesystem::path& path, const PedalSetting& pedal,
                                                const FirmwareVersion& version, const std::tm& localTime);

}  // namespace tredlix
