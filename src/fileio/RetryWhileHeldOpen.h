#pragma once

#include <functional>
#include <system_error>

namespace tredlix {

// Whether a failure can be another program's open handle on the file, which goes away by itself:
// access denied, a sharing or a lock violation (EACCES and EBUSY, as WindowsError gives them).
bool MayBeHeldOpen(const std::error_code& error);

// Runs `attempt` until it succeeds or fails otherwise than MayBeHeldOpen, waiting between the
// attempts (`wait`, in milliseconds) with growing pauses of 1.5 s in all; the last result.
std::error_code RetryWhileHeldOpen(const std::function<std::error_code()>& attempt,
                                   const std::function<void(unsigned milliseconds)>& wait);

}  // namespace tredlix
