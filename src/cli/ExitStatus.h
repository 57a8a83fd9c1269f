#pragma once

namespace tredlix::cli {

inline constexpr int ExitSuccess = 0;
// No device, a refused device, a failed exchange, a pedal that reads back otherwise, or output lost.
inline constexpr int ExitDeviceFailure = 1;
inline constexpr int ExitUsage = 2;
// A settings file rejected, unreadable or not saved; a backup folder in the way or not restorable.
inline constexpr int ExitFileFailure = 3;

}  // namespace tredlix::cli
