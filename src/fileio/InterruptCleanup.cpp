/*
 * Gives each InterruptCleanup its own slot in ArmedPaths and keeps the platform's handlers
 * installed while a slot is in use. The registry's mutex guards slots and user count; Arm and
 * Disarm need only an atomic store.
 */
#include "fileio/InterruptCleanup.h"

#include <condition_variable>
#include <mutex>

#include "fileio/InterruptHandlers.h"

namespace tredlix {

std::atomic<const std::filesystem::path::value_type*> interrupt::ArmedPaths[interrupt::Slots];

namespace {

struct Registry {
  std::mutex Mutex;
  std::condition_variable SlotFreed;
  bool Used[interrupt::Slots]{};
  int Users = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

InterruptCleanup::InterruptCleanup() {
  Registry& registry = TheRegistry();
  std::unique_lock lock(registry.Mutex);
  for (;;) {
    for (int slot = 0; slot < interrupt::Slots; ++slot) {
      if (registry.Used[slot]) continue;
      registry.Used[slot] = true;
      slot_ = slot;
      if (registry.Users++ == 0) interrupt::InstallHandlers();
      return;
    }
    // With 8 slots, a ninth object waits here; the wait releases the mutex so that a destructor
    // can free a slot.
    registry.SlotFreed.wait(lock);
  }
}

InterruptCleanup::~InterruptCleanup() {
  // Must come before the slot is freed, or it could clear the next owner's path.
  Disarm();
  Registry& registry = TheRegistry();
  {
    const std::lock_guard lock(registry.Mutex);
    registry.Used[slot_] = false;
    if (--registry.Users == 0) interrupt::RestoreHandlers();
  }
  registry.SlotFreed.notify_one();
}

void InterruptCleanup::Arm(const std::filesystem::path::value_type* path) { interrupt::ArmedPaths[slot_].store(path); }

void InterruptCleanup::Disarm() { interrupt::ArmedPaths[slot_].store(nullptr); }

}  // namespace tredlix
