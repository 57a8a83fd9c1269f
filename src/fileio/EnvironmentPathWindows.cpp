#include <cstdlib>
#include <cstring>
#include <string>

#include "fileio/EnvironmentPath.h"

namespace tredlix {

std::optional<std::filesystem::path> PathFromEnvironment(const char* name) {
  const std::wstring wideName(name, name + std::strlen(name));  // variable names are ASCII
  const wchar_t* value = _wgetenv(wideName.c_str());
  if (value == nullptr || *value == L'\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace tredlix
