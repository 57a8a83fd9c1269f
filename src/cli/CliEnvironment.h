#pragma once

#include <ctime>
#include <functional>
#include <istream>
#include <ostream>

#include "device/DeviceBackend.h"
#include "log/DebugLog.h"
#include "text/Language.h"

namespace tredlix::cli {

// What the commands take from the world outside; the program wires the real
// streams, devices and clock, tests their own.
struct CliEnvironment {
  std::istream& In;
  std::ostream& Out;
  std::ostream& Err;
  bool InputIsTerminal = false;
  Language UiLanguage = Language::Japanese;
  DebugLog Log;
  std::function<DeviceBackendResult(const DebugLog&)> OpenBackend;
  // Waits one poll interval of the watch command, before each poll; false once the
  // user has interrupted it.
  std::function<bool()> KeepWatching;
  std::function<std::tm()> LocalTime;
};

}  // namespace tredlix::cli
