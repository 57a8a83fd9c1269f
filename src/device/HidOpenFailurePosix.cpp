/*
 * Checks read and write permission with access() and returns its errno, or EIO if the check
 * succeeds.
 */
#include <unistd.h>

#include <cerrno>

#include "device/HidOpenFailure.h"

namespace tredlix {

int HidOpenFailureCode(const std::string& path) {
  errno = 0;
  if (::access(path.c_str(), R_OK | W_OK) == 0 || errno == 0) return EIO;
  return errno;
}

}  // namespace tredlix
