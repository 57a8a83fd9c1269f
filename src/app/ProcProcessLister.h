#pragma once

#include <filesystem>

#include "app/ProcessLister.h"

namespace tredlix {

// Linux: the kernel's process names in /proc/<pid>/comm. The kernel keeps at most
// 15 bytes of the name, so names are compared as it stores them.
class ProcProcessLister : public ProcessLister {
 public:
  explicit ProcProcessLister(std::filesystem::path procRoot = "/proc") : procRoot_(std::move(procRoot)) {}

  std::string OwnProcessName() const override;
  int CountProcessesNamed(const std::string& name) const override;

 private:
  std::filesystem::path procRoot_;
};

}  // namespace tredlix
