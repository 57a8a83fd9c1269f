#pragma once

#include "process/ProcessLister.h"

namespace tredlix {

// macOS: the process table through libproc, processes of this program's effective user.
class LibprocProcessLister : public ProcessLister {
 public:
  std::string OwnProcessName() const override;
  int CountProcessesNamed(const std::string& name) const override;
};

}  // namespace tredlix
