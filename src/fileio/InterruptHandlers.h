#pragma once

#include <atomic>
#include <filesystem>

// What InterruptCleanup shares with the handlers of each platform.
namespace tredlix::interrupt {

// Enough for the files of a whole backup at once.
inline constexpr int Slots = 8;

// The armed paths, null where a slot arms nothing; read by the handlers.
extern std::atomic<const std::filesystem::path::value_type*> ArmedPaths[Slots];

// Called with the first InterruptCleanup to live and after the last one, under one lock.
void InstallHandlers();
void RestoreHandlers();

}  // namespace tredlix::interrupt
