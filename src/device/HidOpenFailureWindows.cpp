/*
 * Opens the path again for reading and writing and translates the Windows error into an errno
 * value; if the open now succeeds, the handle is closed and EIO returned.
 */
#include <windows.h>

#include <cerrno>

#include "device/HidOpenFailure.h"

namespace tredlix {

int HidOpenFailureCode(const std::string& path) {
  // The first call only measures. The length excludes a terminator, which std::wstring supplies
  // for CreateFileW.
  const int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(), length);
  const HANDLE device = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (device != INVALID_HANDLE_VALUE) {
    CloseHandle(device);
    return EIO;
  }
  switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:  // another program holds the pedal for itself
      return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    default:
      return EIO;
  }
}

}  // namespace tredlix
