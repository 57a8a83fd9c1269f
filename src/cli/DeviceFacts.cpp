/*
 * Collects one device's printable facts from the session, with the slot serving as device number
 * and as lookup key.
 */
#include "cli/DeviceFacts.h"

#include <cstddef>

#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::cli {

DeviceFacts FactsOf(const DeviceSession& session, int slot) {
  const ProcessState& state = session.State();
  return {slot, FirmwareVersion(state, slot), state.NumberOfPedals.at(static_cast<std::size_t>(slot)),
          session.Identity(slot)};
}

}  // namespace tredlix::cli
