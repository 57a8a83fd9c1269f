#pragma once

#include <memory>
#include <string>

namespace tredlix {

// Running processes of the user running this one, by name: the executable's file name without extension.
// Other users' processes are left out so that on a shared computer each user may run their own copy.
class ProcessLister {
 public:
  virtual ~ProcessLister() = default;

  virtual std::string OwnProcessName() const = 0;
  // Every running process of that name and of this user, this one included.
  virtual int CountProcessesNamed(const std::string& name) const = 0;
};

// The lister of the platform the program was built for.
std::unique_ptr<ProcessLister> MakePlatformProcessLister();

}  // namespace tredlix
