#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Result.h"
#include "fileio/BoundedRead.h"
#include "model/PedalSetting.h"

namespace tredlix {

// A settings file holds a few hundred bytes; anything longer than this is not one.
inline constexpr std::size_t SettingsFileLimit = 64 * 1024;

// Why a file was not accepted.
enum class SettingsFileStatus {
  MissingItem,    // a marker line was not found
  NotUsable,      // the model line is not this device family's
  IncorrectData,  // a value is not two hexadecimal digits, or the file ends inside it
  CannotRead,     // not a readable regular file of at most SettingsFileLimit bytes
};

// What an accepted file holds. AdditionalData is present for mode 9 only.
struct SettingsFileContents {
  std::uint8_t OutputMode = 0;
  std::array<std::uint8_t, CommonDataSize> CommonData{};
  std::optional<std::array<std::uint8_t, AdditionalDataSize>> AdditionalData;

  bool operator==(const SettingsFileContents&) const = default;
};

struct SettingsFileProblem {
  SettingsFileStatus Status = SettingsFileStatus::CannotRead;
  std::error_code Error;  // only when CannotRead: the same as a code
};

// What an accepted file holds, or why it was not accepted.
using SettingsFileRead = Result<SettingsFileContents, SettingsFileProblem>;

// Parses the bytes of a settings file; never answers CannotRead.
SettingsFileRead ParseSettingsFile(std::string_view bytes);

SettingsFileRead ReadSettingsFile(const std::filesystem::path& path);

// The same for a file read already (read with SettingsFileLimit).
SettingsFileRead SettingsFileOf(const FileRead& read);

// Replaces the mode and common data of the record, and its additional data
// only when the file carries them; the other bytes stay as they were.
void ApplySettingsFile(const SettingsFileContents& contents, PedalSetting& pedal);

}  // namespace tredlix
