#pragma once

#include <cstdint>
#include <functional>

#include "device/CommandExchange.h"
#include "model/ProcessState.h"

namespace tredlix {

// The command sequences, all on ProcessState::SelectedTredlix. Each returns true
// when an exchange failed; the sequence stops there and later pedals stay untouched.
// Pedal indices run up to the slot's pedal count, never past the five records.
class DeviceCommands {
 public:
  using PedalCallback = std::function<void(int pedalIndex)>;

  DeviceCommands(CommandExchange& exchange, ProcessState& state);

  // Version and pedal count into the slot's tables; a failed query stores 0.0.0 and 0 pedals.
  void ReadVersionAndPedalCount(int slot);

  // Sets SelectedPedalNo to each pedal, reads it (with its additional data in mode 9),
  // then calls pedalRead(p). Only for a device the firmware gate has accepted.
  bool ReadAllPedals(const PedalCallback& pedalRead);

  // Reads pedal p into its record, with its additional data in mode 9.
  bool ReadPedal(int pedalIndex);

  // Sends the record of pedal p, and for mode 9 its five additional-data blocks.
  bool WritePedal(int pedalIndex);

  // Sets SelectedPedalNo to each pedal, puts its initial setting into the record,
  // calls pedalReset(p), writes the setting; then sends CommandRestoreInitial.
  bool FactoryReset(const PedalCallback& pedalReset);

  // Reply byte 3: bit i set while pedal i is pressed.
  bool ReadPedalState(std::uint8_t& pressed);

 private:
  bool WritePedalSetting(int pedalIndex);
  int PedalsOfSelectedDevice() const;

  CommandExchange& exchange_;
  ProcessState& state_;
};

}  // namespace tredlix
