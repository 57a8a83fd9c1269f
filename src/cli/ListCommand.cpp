#include <vector>

#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/DeviceFacts.h"
#include "cli/DeviceTableText.h"
#include "cli/ExitStatus.h"
#include "cli/JsonOutput.h"

namespace tredlix::cli {

int RunList(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindDevices(env);
  if (!found.Session) return found.Status;
  const DeviceSession& session = *found.Session;

  int status = ExitSuccess;
  bool communicationErrorShown = false;
  std::vector<DeviceFacts> devices;
  for (int slot = 1; slot <= session.State().NumberOfTredlixes; ++slot) {
    if (session.AccessDenied(slot)) {
      env.Err << AccessDeniedMessage(slot, env.UiLanguage) << '\n';
      status = ExitDeviceFailure;
    } else if (session.ExchangeFailed(slot)) {
      if (!communicationErrorShown) ReportCommunicationError(env);
      communicationErrorShown = true;
      status = ExitDeviceFailure;
    } else {
      devices.push_back(FactsOf(session, slot));
    }
  }
  if (line.Json) {
    nlohmann::json list = nlohmann::json::array();
    for (const DeviceFacts& device : devices) list.push_back(DeviceJson(device));
    WriteJson(env.Out, {{"devices", list}});
  } else if (!devices.empty()) {
    env.Out << DeviceTable(devices, env.UiLanguage);
  }
  return status;
}

}  // namespace tredlix::cli
