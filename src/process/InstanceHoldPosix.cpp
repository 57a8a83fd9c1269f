/*
 * Claims the single instance by counting the user's processes of this program's name.
 */
#include "process/InstanceHold.h"
#include "process/SingleInstance.h"

namespace tredlix {
namespace {

class ProcessCountHold final : public InstanceHold {
 public:
  bool AnotherCopyIsRunning() const override { return another_; }

 private:
  // Counted once, at construction. The qualifier is needed because the member function of the same
  // name hides the free one.
  bool another_ = tredlix::AnotherCopyIsRunning(*MakePlatformProcessLister());
};

}  // namespace

std::unique_ptr<InstanceHold> HoldSingleInstance() { return std::make_unique<ProcessCountHold>(); }

}  // namespace tredlix
