#pragma once

#include <memory>

namespace tredlix {

// This program's claim to be the only copy of it that its user runs, kept while the object lives.
class InstanceHold {
 public:
  virtual ~InstanceHold() = default;
  // Another copy was running when this one claimed: this one must end.
  virtual bool AnotherCopyIsRunning() const = 0;
};

// The platform's claim. Linux and macOS: the user's processes of this program's name counted.
// Windows: a mutex that the user's first copy in the logon session holds.
std::unique_ptr<InstanceHold> HoldSingleInstance();

}  // namespace tredlix
