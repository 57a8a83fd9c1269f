#pragma once

#ifdef _WIN32

#include "app/ProcessLister.h"

namespace tredlix {

// Windows: the system's process snapshot (Toolhelp), names without ".exe".
class SnapshotProcessLister : public ProcessLister {
 public:
  std::string OwnProcessName() const override;
  int CountProcessesNamed(const std::string& name) const override;
};

}  // namespace tredlix

#endif
