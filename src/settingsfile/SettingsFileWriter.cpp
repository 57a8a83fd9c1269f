/*
 * Builds the whole file in memory and hands it to ReplaceFileContents in a single call. The marker
 * lines, each followed by its value, stand in the order the parser seeks them, so a change to the
 * order or to a marker has to be made on both sides.
 */
#include "settingsfile/SettingsFileWriter.h"

#include <cstdio>
#include <span>

#include "fileio/FileReplace.h"
#include "settingsfile/HexDigits.h"

namespace tredlix {
std::string FormatFirmwareVersion(const FirmwareVersion& version) {
  return std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." + std::to_string(version.Revision);
}

std::string FormatSaveTimestamp(const std::tm& localTime) {
  char text[64];
  // tm counts years from 1900 and months from 0, so 124 and 2 give 2024/3. Only minutes and
  // seconds are padded to two digits.
  std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d", localTime.tm_year + 1900, localTime.tm_mon + 1,
                localTime.tm_mday, localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
  return text;
}

std::string FormatSettingsFile(const PedalSetting& pedal, std::string_view firmwareVersion, std::string_view savedAt) {
  // The UTF-8 byte order mark, which DecodeUtf8 drops again on reading.
  std::string text = "\xEF\xBB\xBF";
  const auto line = [&text](std::string_view content) {
    text += content;
    text += "\r\n";
  };
  line("Don't edit this file.");
  line("");
  line("Year/Month/Date Time");
  line(savedAt);
  line("WD");
  line("TX2");
  line("FV");
  line(firmwareVersion);
  line("OM");
  // Treats the mode as a span of one byte, so mode 9 becomes "09", the two digits the parser
  // requires.
  line(UpperHex(std::span(&pedal.OutputMode, 1)));
  line("CD");
  line(UpperHex(pedal.CommonData));
  // The parser demands this section under the same condition; the two must change together.
  if (pedal.OutputMode == ModeMultipleOutput) {
    line("AD");
    line(UpperHex(pedal.AdditionalData));
  }
  return text;
}

Result<void, std::error_code> SaveSettingsFile(const std::filesystem::path& path, const PedalSetting& pedal,
                                               std::string_view firmwareVersion, std::string_view savedAt) {
  return ReplaceFileContents(path, FormatSettingsFile(pedal, firmwareVersion, savedAt));
}

Result<void, std::error_code> SavePedalSettings(const std::filesystem::path& path, const PedalSetting& pedal,
                                                const FirmwareVersion& version, const std::tm& localTime) {
  return SaveSettingsFile(path, pedal, FormatFirmwareVersion(version), FormatSaveTimestamp(localTime));
}

}  // namespace tredlix
