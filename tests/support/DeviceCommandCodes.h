#pragma once

// The command bytes the device understands, written out here so that a test does not take
// them from the code it checks.
namespace tredlix::testing {

inline constexpr int ReadVersion = 0x90;
inline constexpr int ReadNumberOfPedals = 0x91;
inline constexpr int RestoreInitial = 0x92;
inline constexpr int WritePedalSetting = 0x94;
inline constexpr int ReadPedalSetting = 0x95;
inline constexpr int ReadPedalState = 0x96;
inline constexpr int WriteAdditionalData = 0x97;
inline constexpr int ReadAdditionalData = 0x98;

}  // namespace tredlix::testing
