#pragma once

#include <system_error>
#include <type_traits>

namespace tredlix {

// Refusals of the file layer that have no errno of their own.
enum class FileError {
  NotRegularFile = 1,  // a FIFO, a device node, a socket: never read, written or replaced
  TooLarge,            // longer than the reader's limit
};

const std::error_category& FileErrorCategory();
std::error_code make_error_code(FileError error);

// errno as an error code; EIO where a call failed without setting it (a short write).
std::error_code LastSystemError();

}  // namespace tredlix

template <>
struct std::is_error_code_enum<tredlix::FileError> : std::true_type {};
