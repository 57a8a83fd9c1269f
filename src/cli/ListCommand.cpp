/*
 * Lists the devices that could be read and reports the others on Err. One unreadable device does
 * not stop the listing: the rest are still printed, but the exit status is then the device
 * failure.
 */
#include <vector>

#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/DeviceTableText.h"
#include "cli/ExitStatus.h"
#include "cli/JsonOutput.h"

namespace tredlix::cli {

int RunList(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindDevices(env);
  if (!found) return found.Error();
  const DeviceSession& session = *found.Value();

  int status = ExitSuccess;
  bool communicationErrorShown = false;
  std::vector<FoundDevice> devices;
  for (const FoundDevice& device : session.Devices()) {
    if (device.AccessDenied) {
      env.Err << AccessDeniedMessage(device.Slot.Number, env.UiLanguage) << '\n';
      status = ExitDeviceFailure;
    } else if (device.FailedExchanges > 0) {
      // The message names no device, so repeating it for a second failed device would tell nothing
      // new.
      if (!communicationErrorShown) ReportCommunicationError(env);
      communicationErrorShown = true;
      status = ExitDeviceFailure;
    } else {
      devices.push_back(device);
    }
  }
  // JSON is written even with no readable device, as an empty list, so that a program always gets
  // a document; the text form then prints nothing.
  if (line.Json) {
    nlohmann::json list = nlohmann::json::array();
    for (const FoundDevice& device : devices) list.push_back(DeviceJson(device));
    WriteJson(env.Out, {{"devices", list}});
  } else if (!devices.empty()) {
    env.Out << DeviceTable(devices, env.UiLanguage);
  }
  return status;
}

}  // namespace tredlix::cli
