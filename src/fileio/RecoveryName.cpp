/*
 * Tries up to nine recovery names, letting `link` itself find out whether a name is taken, so no
 * separate check can go stale.
 */
#include "fileio/RecoveryName.h"

#include <string>

namespace tredlix {
namespace {

constexpr int RecoveryNameAttempts = 9;

}  // namespace

std::optional<std::filesystem::path> LinkUnderRecoveryName(
    const std::filesystem::path& name, const std::function<std::error_code(const std::filesystem::path&)>& link) {
  for (int attempt = 1; attempt <= RecoveryNameAttempts; ++attempt) {
    std::filesystem::path recovery = name;
    recovery += attempt == 1 ? std::string(".recovered") : ".recovered-" + std::to_string(attempt);
    const std::error_code error = link(recovery);
    if (!error) return recovery;
    // Another name would not cure a different failure.
    if (error != std::errc::file_exists) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace tredlix
