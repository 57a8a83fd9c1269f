/*
 * Acts as enumerator and transport for a set of simulated devices, without threads or real
 * waiting. StartWrite executes the command at once and queues the reply on the device; StartRead
 * only notes where a reply should go, and Wait moves it there. A device's write and read handles
 * meet through its path, which is looked up again at each start because SetStates can replace the
 * devices while handles are open. A single pending_ serves the whole bus, so a newer start
 * replaces an older one.
 */
#include "device/SimulatorBus.h"

#include "device/HardwareId.h"
#include "tredlix/BuildConfig.h"

namespace tredlix {
namespace {

// The simulated devices fail as a Windows HID device would, with its system error codes.
constexpr SystemErrorCode ErrorFileNotFound = 2;
constexpr SystemErrorCode ErrorAccessDenied = 5;
constexpr SystemErrorCode ErrorInvalidHandle = 6;
constexpr SystemErrorCode ErrorDeviceNotConnected = 1167;
constexpr int SimulatedInterface = 2;

}  // namespace

SimulatorBus::SimulatorBus(std::vector<SimulatedDeviceState> devices) { SetStates(std::move(devices)); }

// Paths count from 1: index 0 gives "simulator:1".
std::string SimulatorBus::DevicePath(int deviceIndex) { return "simulator:" + std::to_string(deviceIndex + 1); }

std::string SimulatorBus::PathOf(const SimulatedDeviceState& state, int deviceIndex) {
  return state.Path.empty() ? DevicePath(deviceIndex) : state.Path;
}

HidEnumeration SimulatorBus::Enumerate() {
  HidEnumeration listing;
  for (int i = 0; i < DeviceCount(); ++i) {
    const SimulatedDeviceState& state = Device(i).State();
    listing.Interfaces.push_back({FormatHardwareId(build::VendorId, build::ProductId, SimulatedInterface),
                                  PathOf(state, i), state.SerialNumber});
  }
  return listing;
}

OpenResult SimulatorBus::Open(const std::string& path, OpenAccess access) {
  if (!IndexOf(path)) {
    return {InvalidDeviceHandle, ErrorFileNotFound, false};
  }
  const DeviceHandle handle = nextHandle_++;
  handles_.emplace(handle, OpenHandle{path, false, access});
  return {handle, 0, false};
}

void SimulatorBus::Close(DeviceHandle handle) {
  // Otherwise pending_ would go on naming a closed handle and pointing at its caller's report.
  CancelIo(handle);
  handles_.erase(handle);
}

// Checks for an unknown handle first, then for the wrong access, then for a device that is gone,
// and sets error to the first that applies. The returned pointer leads into devices_, so do not
// keep it across SetStates.
SimulatorBus::Member* SimulatorBus::MemberOf(DeviceHandle handle, OpenAccess access, SystemErrorCode& error) {
  const auto found = handles_.find(handle);
  if (found == handles_.end()) {
    error = ErrorInvalidHandle;
    return nullptr;
  }
  if (found->second.Access != access) {
    error = ErrorAccessDenied;
    return nullptr;
  }
  const std::optional<int> index = found->second.Unplugged ? std::nullopt : IndexOf(found->second.Path);
  if (!index) {
    error = ErrorDeviceNotConnected;
    return nullptr;
  }
  return &devices_.at(static_cast<std::size_t>(*index));
}

// The fault injected first wins when several match. One with FromExchange 3 strikes from the third
// write on, as StartWrite counts before it asks, and goes on striking until the faults are
// cleared.
const InjectedFault* SimulatorBus::FaultFor(const Member& member, ExchangeStage stage) const {
  for (const InjectedFault& fault : member.Faults) {
    if (fault.Stage == stage && member.Exchanges >= fault.FromExchange) {
      return &fault;
    }
  }
  return nullptr;
}

std::optional<IoStatus> SimulatorBus::WaitFault(const Member& member, ExchangeStage stage) const {
  const InjectedFault* fault = FaultFor(member, stage);
  return fault == nullptr ? std::nullopt : std::optional<IoStatus>(fault->Outcome);
}

IoStart SimulatorBus::StartWrite(DeviceHandle handle, const HidReport& report) {
  SystemErrorCode error = 0;
  Member* member = MemberOf(handle, OpenAccess::Write, error);
  if (member == nullptr) {
    return {IoStatus::Failed, error};
  }
  // Counted before the fault lookup, so a write that fails to start uses up a number too. Reads
  // are not counted and share the number of the write before them.
  member->Exchanges += 1;
  if (const InjectedFault* fault = FaultFor(*member, ExchangeStage::WriteStart)) {
    return {IoStatus::Failed, fault->ErrorCode};
  }
  pending_ = Pending{handle, nullptr, WaitFault(*member, ExchangeStage::WriteWait)};
  if (pending_->FailWith) {
    return {IoStatus::Pending};  // the report never reaches the device
  }
  // Replies nobody read belong to earlier commands.
  member->Replies.clear();
  // The command takes effect here and not in Wait, so a later CancelIo does not undo it.
  const SimulatedDevice::Answer answer = member->Device.Execute(report);
  if (answer.Reply) {
    member->Replies.push_back(*answer.Reply);
  }
  return {IoStatus::Pending};
}

IoStart SimulatorBus::StartRead(DeviceHandle handle, HidReport& report) {
  SystemErrorCode error = 0;
  Member* member = MemberOf(handle, OpenAccess::Read, error);
  if (member == nullptr) {
    return {IoStatus::Failed, error};
  }
  if (const InjectedFault* fault = FaultFor(*member, ExchangeStage::ReadStart)) {
    return {IoStatus::Failed, fault->ErrorCode};
  }
  // An empty reply queue is no error at this point; Wait finds out whether there is anything to
  // read.
  pending_ = Pending{handle, &report, WaitFault(*member, ExchangeStage::ReadWait)};
  return {IoStatus::Pending};
}

IoStatus SimulatorBus::Wait(std::uint32_t /*milliseconds*/) {
  if (!pending_) {
    return IoStatus::Failed;
  }
  if (pending_->FailWith) {
    return *pending_->FailWith;  // stays pending until cancelled
  }
  if (pending_->ReadInto != nullptr) {
    SystemErrorCode error = 0;
    // Looked up again because SetStates may have removed the device since StartRead. A missing
    // device and an empty queue both end as a time-out, with the read still pending.
    Member* member = MemberOf(pending_->Handle, OpenAccess::Read, error);
    if (member == nullptr || member->Replies.empty()) {
      return IoStatus::TimedOut;  // nothing will come; no test waits for the real time-out
    }
    *pending_->ReadInto = member->Replies.front();
    member->Replies.pop_front();
  }
  pending_.reset();
  return IoStatus::Done;
}

void SimulatorBus::CancelIo(DeviceHandle handle) {
  if (pending_ && pending_->Handle == handle) {
    pending_.reset();
  }
}

// The index counts from 0, and one out of range makes at() throw.
void SimulatorBus::InjectFault(int deviceIndex, InjectedFault fault) {
  devices_.at(static_cast<std::size_t>(deviceIndex)).Faults.push_back(fault);
}

void SimulatorBus::ClearFaults() {
  for (Member& member : devices_) {
    member.Faults.clear();
  }
}

std::vector<SimulatedDeviceState> SimulatorBus::States() const {
  std::vector<SimulatedDeviceState> states;
  states.reserve(devices_.size());
  for (const Member& member : devices_) {
    states.push_back(member.Device.State());
  }
  return states;
}

void SimulatorBus::SetStates(std::vector<SimulatedDeviceState> states) {
  // Members that remain keep their faults, exchange count and queued replies, as only Device is
  // replaced below. Going from 3 devices to 2 drops the last member with all of these.
  devices_.resize(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    devices_[i].Device = SimulatedDevice(std::move(states[i]));
  }
  // Has to follow the loop above, since IndexOf compares against the new paths. After going from 3
  // devices to 2, a handle on the default path "simulator:3" counts as unplugged.
  for (auto& [handle, open] : handles_) {
    // Once set, the flag stays set: a handle does not come back to life when its path reappears,
    // and the caller has to open the device again.
    open.Unplugged = open.Unplugged || !IndexOf(open.Path);
  }
}

// When two devices share a path the lower index is found, and the other cannot be reached by path.
std::optional<int> SimulatorBus::IndexOf(const std::string& path) const {
  for (int i = 0; i < DeviceCount(); ++i) {
    if (PathOf(devices_[static_cast<std::size_t>(i)].Device.State(), i) == path) {
      return i;
    }
  }
  return std::nullopt;
}

int SimulatorBus::ExchangeCount(int deviceIndex) const {
  return devices_.at(static_cast<std::size_t>(deviceIndex)).Exchanges;
}

}  // namespace tredlix
