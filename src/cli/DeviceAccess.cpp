#include "cli/DeviceAccess.h"

#include <cstddef>
#include <utility>

#include "cli/CliMessages.h"
#include "cli/ExitStatus.h"
#include "cli/TerminalText.h"
#include "model/FirmwareGate.h"

namespace tredlix::cli {
namespace {

int SelectDevice(CliEnvironment& env, DeviceSession& session, int deviceNumber) {
  ProcessState& state = session.State();
  if (deviceNumber > state.NumberOfTredlixes) {
    env.Err << NoSuchDeviceMessage(deviceNumber, state.NumberOfTredlixes) << '\n';
    return ExitDeviceFailure;
  }
  if (session.AccessDenied(deviceNumber)) {
    env.Err << AccessDeniedMessage(deviceNumber) << '\n';
    return ExitDeviceFailure;
  }
  if (session.ExchangeFailed(deviceNumber)) {
    ReportCommunicationError(env);
    return ExitDeviceFailure;
  }
  state.SelectedTredlix = deviceNumber;
  const auto slot = static_cast<std::size_t>(deviceNumber);
  const DeviceGateResult gate = CheckDevice(state.VersionNumberMajor[slot], state.NumberOfPedals[slot]);
  if (gate.Acceptance == DeviceAcceptance::Accepted) return ExitSuccess;
  if (gate.Message.empty()) {
    env.Err << NoUsableVersionMessage(deviceNumber) << '\n';
  } else {
    WriteLines(env.Err, gate.Message);
  }
  return ExitDeviceFailure;
}

}  // namespace

FoundDevices FindDevices(CliEnvironment& env) {
  DeviceBackendResult backend = env.OpenBackend(env.Log);
  if (!backend.Backend) {
    env.Err << EscapeControlCharacters(backend.Error) << '\n';
    return {nullptr, ExitDeviceFailure};
  }
  auto session = std::make_unique<DeviceSession>(std::move(backend.Backend), env.Log);
  switch (session->Discover().Outcome) {
    case DiscoveryOutcome::EnumerationError:
      env.Err << EnumerationFailedMessage() << '\n';
      return {nullptr, ExitDeviceFailure};
    case DiscoveryOutcome::NoDevice:
      env.Err << NoDeviceFoundMessage() << '\n';
      return {nullptr, ExitDeviceFailure};
    case DiscoveryOutcome::OneDevice:
    case DiscoveryOutcome::SeveralDevices:
      break;
  }
  return {std::move(session), ExitSuccess};
}

FoundDevices FindAndSelectDevice(CliEnvironment& env, int deviceNumber) {
  FoundDevices found = FindDevices(env);
  if (!found.Session) return found;
  const int status = SelectDevice(env, *found.Session, deviceNumber);
  if (status != ExitSuccess) return {nullptr, status};
  return found;
}

int CheckPedalNumber(CliEnvironment& env, const DeviceSession& session, int pedalNumber) {
  const int pedalCount = session.State().SelectedNumberOfPedals();
  if (pedalNumber <= pedalCount) return ExitSuccess;
  env.Err << NoSuchPedalMessage(pedalNumber, pedalCount) << '\n';
  return ExitUsage;
}

void ReportCommunicationError(CliEnvironment& env) { env.Err << CommunicationFailedMessage() << '\n'; }

}  // namespace tredlix::cli
