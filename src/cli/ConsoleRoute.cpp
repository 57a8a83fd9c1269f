/*
 * Swaps a console stream's buffer for a ConsoleBuffer and later back, flushing before each swap so
 * that text keeps its order.
 */
#include "cli/ConsoleRoute.h"

namespace tredlix::cli {

ConsoleRoute::ConsoleRoute(std::ostream& stream, const ConsoleAccess& console) : stream_(stream) {
  if (!console.IsConsole()) return;
  stream_.flush();
  console_ = std::make_unique<ConsoleBuffer>(console.Write);
  own_ = stream_.rdbuf(console_.get());
}

ConsoleRoute::~ConsoleRoute() {
  if (!console_) return;
  stream_.flush();
  stream_.rdbuf(own_);
}

}  // namespace tredlix::cli
