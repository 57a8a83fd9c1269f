/*
 * Names the files of a backup and finds them again in a folder, by two rules of different
 * strictness. Listing for a restore goes by the number before the dash and takes any name after
 * it. Looking for an earlier backup takes only names that BackupFileName itself would give,
 * because PlanBackup marks those files for replacement or removal. Both return paths joined from
 * the folder and the entry's name.
 */
#include "backup/BackupFolder.h"

#include <algorithm>

#include "fileio/FolderEntries.h"
#include "fileio/Utf8Path.h"
#include "model/PedalDescription.h"
#include "model/PedalSetting.h"
#include "text/NumberText.h"

namespace tredlix {
namespace {

constexpr std::string_view Extension = ".zvk";

bool EndsWithExtension(std::string_view name) {
  // A shorter name would make the subtraction below wrap around, and substr would throw.
  if (name.size() < Extension.size()) return false;
  const std::string_view end = name.substr(name.size() - Extension.size());
  // Only the name's side is folded, since Extension is lower case: for "1-a.ZVK", 'Z' - 'A' + 'a'
  // gives 'z', which matches.
  return std::equal(end.begin(), end.end(), Extension.begin(),
                    [](char a, char b) { return a == b || (a >= 'A' && a <= 'Z' && a - 'A' + 'a' == b); });
}

}  // namespace

std::filesystem::path BackupFileName(int pedalIndex, int pedalCount) {
  std::string name = std::to_string(pedalIndex + 1);
  name += '-';
  // The names are data that restore finds the files by, the same whatever language the user reads.
  name += GetPedalName(pedalIndex, pedalCount, Language::Japanese);
  name += Extension;
  return PathFromUtf8(name);
}

// A pedal's name depends on the pedal count, so the name is compared with those of every count.
// The comparison is exact: an extension in capitals, which PedalNumberOfFileName takes, is refused
// here.
bool IsBackupFileName(const std::filesystem::path& fileName) {
  for (int pedalCount = 1; pedalCount <= MaxPedals; ++pedalCount) {
    for (int pedal = 0; pedal < pedalCount; ++pedal) {
      if (fileName == BackupFileName(pedal, pedalCount)) return true;
    }
  }
  return false;
}

std::optional<int> PedalNumberOfFileName(const std::filesystem::path& fileName) {
  const std::string name = Utf8OfPath(fileName);
  if (!EndsWithExtension(name)) return std::nullopt;
  // The first dash ends the number, so "12-a-b.zvk" gives "12" whatever follows.
  const std::size_t dash = name.find('-');
  if (dash == std::string::npos) return std::nullopt;
  return PositiveNumber(std::string_view(name).substr(0, dash));
}

BackupFolderListing ListBackupFolder(const std::filesystem::path& folder) {
  const auto entries = ListFolder(folder);
  if (!entries) return Fail(entries.Error());
  std::map<int, std::vector<std::filesystem::path>> filesByPedal;
  for (const FolderEntry& entry : *entries) {
    if (const auto pedal = PedalNumberOfFileName(entry.Name)) filesByPedal[*pedal].push_back(folder / entry.Name);
  }
  // A folder is read in no particular order; sorting makes the lists the same from run to run.
  for (auto& [pedal, files] : filesByPedal) std::sort(files.begin(), files.end());
  return filesByPedal;
}

EarlierBackup FindEarlierBackup(const std::filesystem::path& folder) {
  const auto entries = ListFolder(folder);
  if (!entries) {
    // A folder that does not exist yet holds no earlier backup, which is the normal case for a
    // first one. Other errors are passed on, because the folder may hold files that could not be
    // seen.
    if (entries.Error() == std::errc::no_such_file_or_directory) return std::vector<std::filesystem::path>{};
    return Fail(entries.Error());
  }
  std::vector<std::filesystem::path> files;
  for (const FolderEntry& entry : *entries) {
    if (entry.Kind == EntryKind::RegularFile && IsBackupFileName(entry.Name)) files.push_back(folder / entry.Name);
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace tredlix
