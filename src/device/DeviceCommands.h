#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "device/CommandExchange.h"
#include "model/ProcessState.h"
#include "model/RecordComparison.h"

namespace tredlix {

// The command sequences, all on ProcessState::SelectedTredlix. A sequence stops at the
// first failed exchange; later pedals stay untouched.
// Pedal indices run up to the slot's pedal count, never past the five records.
class DeviceCommands {
 public:
  using PedalCallback = std::function<void(int pedalIndex)>;

  DeviceCommands(CommandExchange& exchange, ProcessState& state);

  // Version and pedal count into the slot's tables; a failed query stores 0.0.0 and 0 pedals.
  void ReadVersionAndPedalCount(int slot);

  // Sets SelectedPedalNo to each pedal, reads it (with its additional data in mode 9),
  // then calls pedalRead(p). Only for a device the firmware gate has accepted.
  ExchangeResult ReadAllPedals(const PedalCallback& pedalRead);

  // Reads pedal p into its record, with its additional data in mode 9.
  ExchangeResult ReadPedal(int pedalIndex);

  // Sends the record of pedal p, and for mode 9 its five additional-data blocks.
  ExchangeResult WritePedal(int pedalIndex);

  // Reads pedal p back into its record and lists the bytes the mode of `written` defines that
  // the pedal holds otherwise; nothing when the exchange failed.
  [[nodiscard]] std::optional<std::vector<ByteDifference>> ReadBackDifferences(int pedalIndex,
                                                                               const PedalSetting& written);

  // Sets SelectedPedalNo to each pedal, puts its factory setting into the record,
  // calls pedalReset(p), writes the setting; then sends CommandRestoreInitial.
  ExchangeResult FactoryReset(const PedalCallback& pedalReset);

  // Bit i set while pedal i is pressed; nothing when the exchange failed.
  [[nodiscard]] std::optional<std::uint8_t> ReadPressedPedals();

 private:
  ExchangeResult WritePedalSetting(int pedalIndex);
  int PedalsOfSelectedDevice() const;

  CommandExchange& exchange_;
  ProcessState& state_;
};

}  // namespace tredlix
