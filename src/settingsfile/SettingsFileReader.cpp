/*
 * Parses a settings file in one forward pass: the bytes are decoded, then the markers WD, OM, CD
 * and, for multiple output, AD are sought in that order, each value being read from the line after
 * its marker. The reader's position is the shared state, so the steps cannot be reordered. The
 * first problem ends the parse with its status, and no partial contents are returned.
 */
#include "settingsfile/SettingsFileReader.h"

#include <span>

#include "fileio/BoundedRead.h"
#include "settingsfile/CharacterReader.h"
#include "settingsfile/HexDigits.h"
#include "settingsfile/Utf8Decode.h"

namespace tredlix {
namespace {

constexpr std::u32string_view FamilyModel = U"TX2";

// Consumes lines until one contains the marker; false when the text ends first.
bool SkipPastMarker(CharacterReader& reader, std::u32string_view marker) {
  while (const auto line = reader.ReadLine()) {
    // The marker may stand anywhere in the line. The whole line is consumed, which leaves the
    // reader on the first character of the value.
    if (line->find(marker) != std::u32string::npos) return true;
  }
  return false;
}

std::optional<std::uint8_t> ReadHexByte(CharacterReader& reader) {
  // Line ends count as characters here, so a value broken across two lines is refused as not
  // hexadecimal.
  const auto digit1 = reader.Read();
  const auto digit0 = reader.Read();
  if (!digit1 || !digit0 || AreNotHexDigits(*digit1, *digit0)) return std::nullopt;
  return TwoHexDigitsToUnsignedChar(*digit1, *digit0);
}

bool ReadHexBytes(CharacterReader& reader, std::span<std::uint8_t> bytes) {
  for (auto& byte : bytes) {
    const auto value = ReadHexByte(reader);
    // Bytes before the bad one have already been overwritten; the caller has to discard the whole
    // target on false.
    if (!value) return false;
    byte = *value;
  }
  return true;
}

Failure<SettingsFileProblem> Rejected(SettingsFileStatus status) { return Fail(SettingsFileProblem{status, {}}); }

}  // namespace

SettingsFileRead ParseSettingsFile(std::string_view bytes) {
  CharacterReader reader(DecodeUtf8(bytes));

  if (!SkipPastMarker(reader, U"WD")) return Rejected(SettingsFileStatus::MissingItem);
  for (const char32_t expected : FamilyModel) {
    // At the end of the text Read gives nothing, which differs from any character, so a cut model
    // name is refused too. Only the three characters are compared; the next marker search drops
    // the rest of the line.
    if (reader.Read() != expected) return Rejected(SettingsFileStatus::NotUsable);
  }

  SettingsFileContents contents;
  if (!SkipPastMarker(reader, U"OM")) return Rejected(SettingsFileStatus::MissingItem);
  const auto mode = ReadHexByte(reader);
  if (!mode) return Rejected(SettingsFileStatus::IncorrectData);
  contents.OutputMode = *mode;

  if (!SkipPastMarker(reader, U"CD")) return Rejected(SettingsFileStatus::MissingItem);
  if (!ReadHexBytes(reader, contents.CommonData)) return Rejected(SettingsFileStatus::IncorrectData);

  if (contents.OutputMode == ModeMultipleOutput) {
    if (!SkipPastMarker(reader, U"AD")) return Rejected(SettingsFileStatus::MissingItem);
    // The array must exist before it is dereferenced as the target of the read.
    contents.AdditionalData.emplace();
    if (!ReadHexBytes(reader, *contents.AdditionalData)) return Rejected(SettingsFileStatus::IncorrectData);
  }
  return contents;
}

SettingsFileRead ReadSettingsFile(const std::filesystem::path& path) {
  return SettingsFileOf(ReadRegularFile(path, SettingsFileLimit));
}

SettingsFileRead SettingsFileOf(const FileRead& read) {
  if (!read) return Fail(SettingsFileProblem{SettingsFileStatus::CannotRead, read.Error().Error});
  return ParseSettingsFile(*read);
}

void ApplySettingsFile(const SettingsFileContents& contents, PedalSetting& pedal) {
  pedal.OutputMode = contents.OutputMode;
  pedal.CommonData = contents.CommonData;
  if (contents.AdditionalData) pedal.AdditionalData = *contents.AdditionalData;
}

}  // namespace tredlix
