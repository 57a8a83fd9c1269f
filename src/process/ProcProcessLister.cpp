/*
 * Counts a user's processes by walking the numbered folders under the proc root and comparing each
 * one's comm line with the wanted name. The own name comes from the same kind of file, so both
 * sides of a comparison are cut alike.
 */
#include "process/ProcProcessLister.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace tredlix {
namespace {

constexpr std::size_t KernelNameLength = 15;

std::string ReadComm(const std::filesystem::path& processFolder) {
  std::ifstream file(processFolder / "comm");
  std::string name;
  std::getline(file, name);
  return name;
}

bool IsProcessFolderName(const std::string& name) {
  // The empty check is needed because all_of is true for an empty range.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool IsOwnedBy(const std::filesystem::path& processFolder, uid_t user) {
  struct stat info {};
  return ::stat(processFolder.c_str(), &info) == 0 && info.st_uid == user;
}

}  // namespace

std::string ProcProcessLister::OwnProcessName() const { return ReadComm(procRoot_ / "self"); }

int ProcProcessLister::CountProcessesNamed(const std::string& name) const {
  // Without this cut a 20-character name could not equal its 15-byte comm entry.
  const std::string wanted = name.substr(0, KernelNameLength);
  int count = 0;
  std::error_code error;
  // A process may end while the folder is walked; its entry is then skipped.
  for (std::filesystem::directory_iterator it(procRoot_, error), end; !error && it != end; it.increment(error)) {
    // The name test comes first, so stat and the file read are spent on numbered folders only.
    if (IsProcessFolderName(it->path().filename().string()) && IsOwnedBy(it->path(), user_) &&
        ReadComm(it->path()) == wanted) {
      ++count;
    }
  }
  return count;
}

}  // namespace tredlix
