/*
 * Polls the pressed pedals of the chosen device and prints a line when they change, until
 * KeepWatching says stop, an exchange fails or the output breaks.
 */
#include <algorithm>
#include <cstdint>
#include <ostream>

#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/TerminalText.h"

namespace tredlix::cli {

int RunWatch(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindAndChooseDevice(env, line);
  if (!found) return found.Error();
  DeviceSession& session = *found.Value();

  const FoundDevice& device = session.Chosen();
  const int pedalCount = device.PedalCount;
  // Bits of pedals the device does not have are not shown.
  const auto existing = static_cast<std::uint8_t>((1u << std::min(pedalCount, MaxPedals)) - 1);
  // Starting from 0 means that nothing is printed before the first press.
  std::uint8_t shown = 0;
  while (env.KeepWatching()) {
    const auto read = session.Commands().ReadPressedPedals(device.Slot);
    if (!read) {
      ReportCommunicationError(env);
      return ExitDeviceFailure;
    }
    const auto pressed = static_cast<std::uint8_t>(*read & existing);
    if (pressed != shown) {
      // endl flushes, so a reader on a pipe sees the change at once and the test below notices a
      // failed write.
      env.Out << PressedPedalNames(pressed, pedalCount, env.UiLanguage) << std::endl;
      if (!env.Out) break;  // nobody sees the changes any more
      shown = pressed;
    }
  }
  return ExitSuccess;
}

}  // namespace tredlix::cli
