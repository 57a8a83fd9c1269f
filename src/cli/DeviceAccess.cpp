/*
 * Takes a command from an unopened backend to a session whose chosen device can be worked with.
 * FindDevices opens the backend and discovers; FindAndChooseDevice adds the choice and, where the
 * command takes one, the pedal check. Each step that fails writes its message to Err and hands
 * back an exit status, so callers only pass the status on. ReadEveryPedal needs a session whose
 * device has been chosen.
 */
#include "cli/DeviceAccess.h"

#include <optional>
#include <string>
#include <utility>

#include "cli/CliMessages.h"
#include "cli/ExitStatus.h"
#include "cli/TerminalText.h"
#include "device/BackendError.h"
#include "model/FirmwareGate.h"

namespace tredlix::cli {
namespace {

// The one device the text names, or 0 after saying why there is none.
int NamedDevice(CliEnvironment& env, const DeviceSession& session, const std::optional<std::string>& device) {
  // Discovery has found at least one device.
  if (!device) return 1;
  // The text is matched as given; only the copy that goes into messages has its control characters
  // escaped.
  const std::string& selector = *device;
  const std::vector<int> named = DevicesNamedBy(selector, session.Identities());
  if (named.size() == 1) return named.front();
  const std::string shown = EscapeControlCharacters(selector);
  const auto count = static_cast<int>(session.Devices().size());
  if (named.size() > 1) {
    // From here on the device is settled as 0, and the branches only pick the message. With two
    // devices, "9" is a device number that does not exist, while "abc" is text that names nothing.
    env.Err << SeveralDevicesNamedMessage(shown, named, env.UiLanguage) << '\n';
  } else if (IsDeviceNumber(selector)) {
    env.Err << NoSuchDeviceMessage(shown, count, env.UiLanguage) << '\n';
  } else {
    env.Err << NoDeviceNamedMessage(shown, count, env.UiLanguage) << '\n';
  }
  return 0;
}

// Makes the named device the session's chosen one and checks that it can be used. The 0 of
// NamedDevice must not get as far as Choose, because Chosen looks up entry number - 1. A device
// refused here stays chosen in the session.
int SelectDevice(CliEnvironment& env, DeviceSession& session, const std::optional<std::string>& device) {
  const int deviceNumber = NamedDevice(env, session, device);
  if (deviceNumber == 0) return ExitDeviceFailure;
  session.Choose(deviceNumber);
  const FoundDevice& chosen = session.Chosen();
  if (chosen.AccessDenied) {
    env.Err << AccessDeniedMessage(deviceNumber, env.UiLanguage) << '\n';
    return ExitDeviceFailure;
  }
  if (chosen.FailedExchanges > 0) {
    ReportCommunicationError(env);
    return ExitDeviceFailure;
  }
  // Reached only when access was granted and no exchange failed, so the decision rests on the
  // major version and the pedal count alone.
  const DeviceAcceptance acceptance = CheckDevice(chosen.Version.Major, chosen.PedalCount);
  if (acceptance == DeviceAcceptance::Accepted) return ExitSuccess;
  if (acceptance == DeviceAcceptance::RefusedGeneration0) {
    env.Err << NoUsableVersionMessage(deviceNumber, env.UiLanguage) << '\n';
  } else {
    WriteLines(env.Err, DeviceRefusalMessage(acceptance, chosen.PedalCount, env.UiLanguage));
  }
  return ExitDeviceFailure;
}

// The usage status, after saying so, when the chosen device lacks the pedal (counted from 1).
int CheckPedalNumber(CliEnvironment& env, const DeviceSession& session, int pedalNumber) {
  // With 3 pedals, pedal 3 passes and pedal 4 is a usage error. Only the upper bound is tested
  // here.
  const int pedalCount = session.Chosen().PedalCount;
  if (pedalNumber <= pedalCount) return ExitSuccess;
  env.Err << NoSuchPedalMessage(pedalNumber, pedalCount, env.UiLanguage) << '\n';
  return ExitUsage;
}

}  // namespace

FoundDevices FindDevices(CliEnvironment& env) {
  DeviceBackendResult backend = env.OpenBackend(env.Log);
  if (!backend) {
    env.Err << EscapeControlCharacters(BackendErrorText(backend.Error(), env.UiLanguage)) << '\n';
    return Fail(ExitDeviceFailure);
  }
  auto session = std::make_unique<DeviceSession>(std::move(backend).Value(), env.Log);
  switch (session->Discover()) {
    case DiscoveryOutcome::EnumerationError:
      env.Err << EnumerationFailedMessage(env.UiLanguage) << '\n';
      return Fail(ExitDeviceFailure);
    case DiscoveryOutcome::NoDevice:
      env.Err << NoDeviceFoundMessage(env.UiLanguage) << '\n';
      return Fail(ExitDeviceFailure);
    // One device or several make no difference here: the choice is left to the caller, and list
    // wants them all.
    case DiscoveryOutcome::OneDevice:
    case DiscoveryOutcome::SeveralDevices:
      break;
  }
  return session;
}

FoundDevices FindAndChooseDevice(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindDevices(env);
  if (!found) return found;
  int status = SelectDevice(env, *found.Value(), line.Device);
  // The pedal is checked only after a successful selection, since the check reads the chosen
  // device's pedal count.
  if (status == ExitSuccess && line.Command->TakesPedal()) status = CheckPedalNumber(env, *found.Value(), line.Pedal);
  if (status != ExitSuccess) return Fail(status);
  return found;
}

// Gives all the pedals or none: a failed read yields only the status, with no partial list.
Result<std::vector<PedalSetting>, int> ReadEveryPedal(CliEnvironment& env, DeviceSession& session) {
  const FoundDevice& device = session.Chosen();
  auto pedals = session.Commands().ReadPedals(device.Slot, device.PedalCount);
  if (!pedals) {
    ReportCommunicationError(env);
    return Fail(ExitDeviceFailure);
  }
  return std::move(pedals).Value();
}

void ReportCommunicationError(CliEnvironment& env) { env.Err << CommunicationFailedMessage(env.UiLanguage) << '\n'; }

}  // namespace tredlix::cli
