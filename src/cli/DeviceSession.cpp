#include "cli/DeviceSession.h"

#include <utility>

namespace tredlix::cli {

DeviceSession::DeviceSession(std::unique_ptr<DeviceBackend> backend, const DebugLog& log)
    : link_(std::move(backend), state_, log, *this) {}

}  // namespace tredlix::cli
