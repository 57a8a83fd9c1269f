#pragma once

#include <cstdint>

namespace tredlix {

// A rate scale's bar stands at 1000 times the decimal logarithm of its index, so that one
// bar sweeps four decades.

// The index whose bar position lies nearest to the position; the larger one on a tie.
std::uint16_t IndexOfBarPosition(int position);
// The bar position of an index, rounded to the nearest whole position, halves upwards;
// 0 for index 0, which no scale offers.
int BarPositionOfIndex(std::uint16_t index);

}  // namespace tredlix
