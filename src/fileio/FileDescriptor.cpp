#include "fileio/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "fileio/FileError.h"

namespace tredlix {

FileDescriptor::~FileDescriptor() { static_cast<void>(Close()); }

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    static_cast<void>(Close());
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

std::error_code FileDescriptor::Close() {
  if (fd_ < 0) return {};
  errno = 0;
  // Linux releases the descriptor even when close fails; retrying could close another one.
  const int result = ::close(std::exchange(fd_, -1));
  return result == 0 ? std::error_code() : LastSystemError();
}

}  // namespace tredlix
