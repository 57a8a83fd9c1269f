#include <windows.h>

#include <cstring>
#include <string>

#include "fileio/EnvironmentPath.h"

namespace tredlix {

std::optional<std::filesystem::path> PathFromEnvironment(const char* name) {
  // From the system, not the C runtime, whose wide environment may be made from the narrow one.
  const std::wstring wideName(name, name + std::strlen(name));  // variable names are ASCII
  std::wstring value(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) return std::nullopt;  // unset or empty
    if (length < value.size()) {
      value.resize(length);
      return std::filesystem::path(value);
    }
    value.resize(length);  // the size it needs, with the terminating null
  }
}

}  // namespace tredlix
