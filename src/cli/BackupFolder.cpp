/*
 * Names backup files and sorts a folder's entries by pedal number, reporting trouble in the
 * listing's Error field. BackupFileName and PedalNumberOfFileName are counterparts: the number
 * written before the dash is the one read back. Names pass through the two UTF-8 helpers, so they
 * do not depend on the system's narrow encoding.
 */
#include "cli/BackupFolder.h"

#include <algorithm>

#include "cli/NumberText.h"
#include "model/PedalDescription.h"

namespace tredlix::cli {
namespace {

constexpr std::string_view Extension = ".zvk";

// A path built from a plain std::string is read in the system's own encoding, which on Windows
// need not be UTF-8; char8_t text is taken as UTF-8 everywhere.
std::filesystem::path FromUtf8(const std::string& text) { return std::u8string(text.begin(), text.end()); }

std::string ToUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

bool EndsWithExtension(std::string_view name) {
  // Without this test the size difference below would wrap around for a short name.
  if (name.size() < Extension.size()) return false;
  const std::string_view end = name.substr(name.size() - Extension.size());
  return std::equal(end.begin(), end.end(), Extension.begin(),
                    [](char a, char b) { return a == b || (a >= 'A' && a <= 'Z' && a - 'A' + 'a' == b); });
}

}  // namespace

std::filesystem::path BackupFileName(int pedalIndex, int pedalCount) {
  std::string name = std::to_string(pedalIndex + 1);
  name += '-';
  name += GetPedalName(pedalIndex, pedalCount);
  name += Extension;
  return FromUtf8(name);
}

// Works from the text before the first dash, so the pedal name may be anything: "3-x.ZVK" passes
// "3" on. A name without the extension or a dash gives nothing.
std::optional<int> PedalNumberOfFileName(const std::filesystem::path& fileName) {
  const std::string name = ToUtf8(fileName);
  if (!EndsWithExtension(name)) return std::nullopt;
  const std::size_t dash = name.find('-');
  if (dash == std::string::npos) return std::nullopt;
  return PositiveNumber(std::string_view(name).substr(0, dash));
}

BackupFolderListing ListBackupFolder(const std::filesystem::path& folder) {
  BackupFolderListing listing;
  // This constructor and increment report through Error instead of throwing. A folder that does
  // not exist is therefore an error here, not an empty listing.
  std::filesystem::directory_iterator entries(folder, listing.Error);
  // Error is tested before each entry is used. If reading fails partway, FilesByPedal keeps what
  // was found so far, so callers must check Error before they rely on it.
  for (; !listing.Error && entries != std::filesystem::directory_iterator(); entries.increment(listing.Error)) {
    const std::filesystem::path& path = entries->path();
    if (const auto pedal = PedalNumberOfFileName(path.filename())) listing.FilesByPedal[*pedal].push_back(path);
  }
  // Directory order is unspecified; sorting gives several files of one pedal a fixed order.
  for (auto& [pedal, files] : listing.FilesByPedal) std::sort(files.begin(), files.end());
  return listing;
}

}  // namespace tredlix::cli
