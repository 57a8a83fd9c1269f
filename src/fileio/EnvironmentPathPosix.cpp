/*
 * Makes a path of the value getenv returns, its bytes unconverted, and treats empty as unset.
 */
#include <cstdlib>

#include "fileio/EnvironmentPath.h"

namespace tredlix {

std::optional<std::filesystem::path> PathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace tredlix
