#include "fileio/RetryWhileHeldOpen.h"

#include <array>

namespace tredlix {
namespace {

// Long enough for a scanner to let go of a file it just opened, short enough that a file held for
// good is reported before the user wonders.
constexpr std::array<unsigned, 9> Pauses{10, 20, 40, 80, 150, 200, 250, 300, 450};

}  // namespace

bool MayBeHeldOpen(const std::error_code& error) {
  return error == std::errc::permission_denied || error == std::errc::device_or_resource_busy;
}

std::error_code RetryWhileHeldOpen(const std::function<std::error_code()>& attempt,
                                   const std::function<void(unsigned milliseconds)>& wait) {
  std::error_code error = attempt();
  for (const unsigned pause : Pauses) {
    if (!MayBeHeldOpen(error)) break;
    wait(pause);
    error = attempt();
  }
  return error;
}

}  // namespace tredlix
