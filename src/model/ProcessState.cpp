#include "ProcessState.h"

namespace tredlix {

std::uint16_t IntoValue16(const ProcessState& state, int i) {
  const auto& data = state.SelectedPedal().CommonData;
  return static_cast<std::uint16_t>(data.at(static_cast<std::size_t>(i)) * 256 + data.at(static_cast<std::size_t>(i) + 1));
}

void IntoTwoCommonData(ProcessState& state, std::uint16_t value16, int i) {
  auto& data = state.SelectedPedal().CommonData;
  data.at(static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value16 >> 8);
  data.at(static_cast<std::size_t>(i) + 1) = static_cast<std::uint8_t>(value16 & 0xFF);
}

}  // namespace tredlix
