/*
 * Converts between an index and its bar position on a logarithmic scale.
 */
#include "model/RateScale.h"

#include <cmath>

namespace tredlix {
namespace {

constexpr double PositionsPerDecade = 1000.0;

double ExactPosition(double index) { return PositionsPerDecade * std::log10(index); }

}  // namespace

std::uint16_t IndexOfBarPosition(int position) {
  const double v = position;
  const double below = std::floor(std::pow(10.0, v / PositionsPerDecade));
  // Position 301 gives below = 1, but 2 stands at 301.03 and is nearer. Trying below + 1 also
  // covers a power that lands just short of a whole number.
  const double n = v - ExactPosition(below) < ExactPosition(below + 1) - v ? below : below + 1;
  return static_cast<std::uint16_t>(n);
}

int BarPositionOfIndex(std::uint16_t index) {
  if (index == 0) {
    return 0;
  }
  return static_cast<int>(std::floor(ExactPosition(index) + 0.5));
}

}  // namespace tredlix
