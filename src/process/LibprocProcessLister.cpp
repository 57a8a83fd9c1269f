/*
 * Counts the effective user's processes that bear a given name, asking libproc first for the
 * list's size and then for the process ids.
 */
#include "process/LibprocProcessLister.h"

#include <libproc.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace tredlix {
namespace {

std::string NameOf(pid_t pid) {
  // Zeroed first, so a name that is not filled in reads as empty.
  char name[2 * MAXCOMLEN + 1] = {};
  proc_name(pid, name, sizeof name);
  return name;
}

}  // namespace

std::string LibprocProcessLister::OwnProcessName() const { return NameOf(getpid()); }

int LibprocProcessLister::CountProcessesNamed(const std::string& name) const {
  const std::uint32_t user = geteuid();
  const int bytes = proc_listpids(PROC_UID_ONLY, user, nullptr, 0);
  if (bytes <= 0) {
    return 0;
  }
  // Room for processes started between the two calls.
  std::vector<pid_t> pids(static_cast<std::size_t>(bytes) / sizeof(pid_t) + 64);
  const int filled = proc_listpids(PROC_UID_ONLY, user, pids.data(), static_cast<int>(pids.size() * sizeof(pid_t)));
  int count = 0;
  for (int i = 0; i < filled / static_cast<int>(sizeof(pid_t)); ++i) {
    // Zero entries are unused room in the list. The calling process is counted too if its name
    // matches.
    if (pids[static_cast<std::size_t>(i)] != 0 && NameOf(pids[static_cast<std::size_t>(i)]) == name) {
      ++count;
    }
  }
  return count;
}

}  // namespace tredlix
