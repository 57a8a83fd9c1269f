#pragma once

#include "process/ProcessLister.h"

namespace tredlix {

// Windows: the system's process snapshot (Toolhelp), names without ".exe", processes of this
// program's session; each user signed in at the computer has a session of their own.
class SnapshotProcessLister : public ProcessLister {
 public:
  std::string OwnProcessName() const override;
  int CountProcessesNamed(const std::string& name) const override;
};

}  // namespace tredlix
