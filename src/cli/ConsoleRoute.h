#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include "cli/ConsoleBuffer.h"

namespace tredlix::cli {

// The console behind one standard stream, if there is one.
struct ConsoleAccess {
  // The stream's handle is a console, not a file, a pipe or the null device.
  std::function<bool()> IsConsole;
  ConsoleWrite Write;
};

// While it lives, a stream whose handle is a console writes to it in UTF-16 through a
// ConsoleBuffer; a stream that goes to a file or a pipe keeps its own buffer and writes the
// program's UTF-8 bytes unchanged.
class ConsoleRoute {
 public:
  ConsoleRoute(std::ostream& stream, const ConsoleAccess& console);
  // Writes what is left and gives the stream its own buffer back.
  ~ConsoleRoute();
  ConsoleRoute(const ConsoleRoute&) = delete;
  ConsoleRoute& operator=(const ConsoleRoute&) = delete;

 private:
  std::ostream& stream_;
  std::unique_ptr<ConsoleBuffer> console_;
  std::streambuf* own_ = nullptr;
};

}  // namespace tredlix::cli
