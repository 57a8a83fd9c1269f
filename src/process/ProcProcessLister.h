#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>

#include "process/ProcessLister.h"

namespace tredlix {

// Linux: the kernel's process names in /proc/<pid>/comm. The kernel keeps at most
// 15 bytes of the name, so names are compared as it stores them. A process belongs to
// the user who owns its /proc/<pid> folder.
class ProcProcessLister : public ProcessLister {
 public:
  explicit ProcProcessLister(std::filesystem::path procRoot = "/proc", uid_t user = geteuid())
      : procRoot_(std::move(procRoot)), user_(user) {}

  std::string OwnProcessName() const override;
  int CountProcessesNamed(const std::string& name) const override;

 private:
  std::filesystem::path procRoot_;
  uid_t user_;
};

}  // namespace tredlix
