#pragma once

namespace tredlix::cli {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitDeviceFailure = 1;  // no device, a refused device, a failed exchange or output lost
inline constexpr int ExitUsage = 2;
inline constexpr int ExitFileFailure = 3;    // a settings file rejected, unreadable or not saved

}  // namespace tredlix::cli
