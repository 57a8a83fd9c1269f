#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "model/PedalSetting.h"
#include "model/ProcessState.h"

namespace tredlix {

// "2.3.2": the version line of a settings file.
std::string FormatFirmwareVersion(std::uint8_t major, std::uint8_t minor, std::uint8_t revision);

// "2.3.2": the firmware version discovery read from the device in this slot.
std::string FirmwareVersion(const ProcessState& state, int slot);

// "2024/3/5 9:05:07": the save time line in the Japanese date and long time form.
std::string FormatSaveTimestamp(const std::tm& localTime);

// The whole file: byte order mark, twelve lines (fourteen for mode 9), each ending in "\r\n".
std::string FormatSettingsFile(const PedalSetting& pedal, std::string_view firmwareVersion, std::string_view savedAt);

// Empty on success; otherwise the system's reason, and an existing file is left as it was.
std::error_code SaveSettingsFile(const std::filesystem::path& path, const PedalSetting& pedal,
                                 std::string_view firmwareVersion, std::string_view savedAt);

// How both programs save a pedal: its record as held in memory, with the selected device's
// firmware version, saved at the given local time.
std::error_code SavePedalSettings(const std::filesystem::path& path, const ProcessState& state, int pedalIndex,
                                  const std::tm& localTime);

}  // namespace tredlix
