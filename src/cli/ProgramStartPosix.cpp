/*
 * Fills closed standard descriptors and ignores SIGPIPE, so that writing to a closed pipe returns
 * an error instead of ending the process.
 */
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "cli/ProgramStart.h"

namespace tredlix::cli {

std::vector<std::unique_ptr<ConsoleRoute>> PrepareStandardStreams() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) < 0) {
      // Takes the lowest free number, which is fd because the loop goes upwards; read-only makes
      // writes to it fail.
      const int opened = open("/dev/null", O_RDONLY);
      if (opened >= 0 && opened != fd) close(opened);
    }
  }
  std::signal(SIGPIPE, SIG_IGN);
  return {};
}

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + (argc > 0 ? 1 : 0), argv + argc}; }

bool InputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

}  // namespace tredlix::cli
