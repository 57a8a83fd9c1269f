/*
 * Names pedals by their place on the device and names modifier bits. Index and pedal count lead
 * through the Positions table to a position, which selects the localized name. Matching pedals
 * between devices goes through the same positions, because one index can mean different places on
 * devices of different size.
 */
#include <array>
#include <string_view>

#include "model/PedalDescription.h"

namespace tredlix {

namespace {

using enum PedalPosition;

// Row n - 1 holds the positions of a device with n pedals, by pedal index.
constexpr std::array<std::array<std::optional<PedalPosition>, MaxPedals>, MaxPedals> Positions{{
    {Single, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {Right, Left, std::nullopt, std::nullopt, std::nullopt},
    {Center, Left, Right, std::nullopt, std::nullopt},
    {Right, Left, FarRight, FarLeft, std::nullopt},
    {Center, Left, Right, FarLeft, FarRight},
}};

// In the order of PedalPosition.
constexpr std::array<Bilingual, 6> PositionNames{{
    {"ペダル", "Pedal"},
    {"左ペダル", "Left pedal"},
    {"中央ペダル", "Center pedal"},
    {"右ペダル", "Right pedal"},
    {"左端ペダル", "Far left pedal"},
    {"右端ペダル", "Far right pedal"},
}};

// Bit 0 first.
constexpr std::array<Bilingual, 8> ModifierPieces{{
    {"(左)Ctrl+", "Left Ctrl+"},
    {"(左)Shift+", "Left Shift+"},
    {"(左)Alt+", "Left Alt+"},
    {"(左)WindowsKey+", "Left Windows key+"},
    {"右Ctrl+", "Right Ctrl+"},
    {"右Shift+", "Right Shift+"},
    {"右Alt+", "Right Alt+"},
    {"右WindowsKey+", "Right Windows key+"},
}};

}  // namespace

std::optional<PedalPosition> GetPedalPosition(int pedalIndex, int pedalCount) {
  // The index is checked only against the table width; for an index past the device's own pedals
  // the row itself holds nothing. Index 3 of 3 pedals reaches such an empty cell.
  if (pedalCount < 1 || pedalCount > MaxPedals || pedalIndex < 0 || pedalIndex >= MaxPedals) {
    return std::nullopt;
  }
  return Positions[static_cast<std::size_t>(pedalCount - 1)][static_cast<std::size_t>(pedalIndex)];
}

std::string GetPedalName(int pedalIndex, int pedalCount, Language language) {
  const std::optional<PedalPosition> position = GetPedalPosition(pedalIndex, pedalCount);
  return position ? std::string(PositionNames[static_cast<std::size_t>(*position)].In(language)) : "";
}

std::optional<int> PedalAtSamePosition(int pedalIndex, int pedalCount, int otherPedalCount) {
  // A lone pedal has a position no other device uses, so searching by position would never match
  // it.
  if (pedalCount == 1 || otherPedalCount == 1) {
    return pedalIndex == 0 ? std::optional<int>(0) : std::nullopt;
  }
  const std::optional<PedalPosition> position = GetPedalPosition(pedalIndex, pedalCount);
  // Far right is index 4 of five pedals and index 2 of four, so that call gives 2. Center has no
  // match among two or four pedals.
  for (int other = 0; other < otherPedalCount && position; ++other) {
    if (GetPedalPosition(other, otherPedalCount) == position) return other;
  }
  return std::nullopt;
}

std::string GetModifierName(std::uint8_t modifierByte, Language language) {
  std::string name;
  for (std::size_t bit = 0; bit < ModifierPieces.size(); ++bit) {
    if ((modifierByte >> bit) & 1) {
      name += ModifierPieces[bit].In(language);
    }
  }
  // Each piece ends in "+", so one byte is removed from the end: 3 gives "Left Ctrl+Left Shift".
  // The test keeps pop_back off an empty string.
  if (!name.empty()) {
    name.pop_back();
  }
  return name;
}

}  // namespace tredlix
