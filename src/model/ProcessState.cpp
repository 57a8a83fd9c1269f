/*
 * Reads and writes 16-bit fields in the selected pedal's record; a SelectedPedalNo outside the
 * array throws std::out_of_range.
 */
#include "model/ProcessState.h"

#include "model/RecordFields.h"

namespace tredlix {

std::uint16_t IntoValue16(const ProcessState& state, int i) {
  return ReadValue16(state.SelectedPedal(), static_cast<std::size_t>(i));
}

void IntoTwoCommonData(ProcessState& state, std::uint16_t value16, int i) {
  WriteValue16(state.SelectedPedal(), static_cast<std::size_t>(i), value16);
}

}  // namespace tredlix
