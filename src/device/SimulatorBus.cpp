#include "device/SimulatorBus.h"

#include "device/HardwareId.h"
#include "tredlix/BuildConfig.h"

namespace tredlix {
namespace {

constexpr std::uint32_t ErrorFileNotFound = 2;
constexpr std::uint32_t ErrorAccessDenied = 5;
constexpr std::uint32_t ErrorInvalidHandle = 6;
constexpr std::uint32_t ErrorDeviceNotConnected = 1167;
constexpr int SimulatedInterface = 2;

}  // namespace

SimulatorBus::SimulatorBus(std::vector<SimulatedDeviceState> devices) { SetStates(std::move(devices)); }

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
  listing.EndingError = ErrorNoMoreItems;
  return listing;
}

OpenResult SimulatorBus::Open(const std::string& path, OpenAccess access) {
  for (int i = 0; i < DeviceCount(); ++i) {
    if (PathOf(Device(i).State(), i) == path) {
      const DeviceHandle handle = nextHandle_++;
      handles_.emplace(handle, OpenHandle{i, access});
      return {handle, ErrorSuccess, false};
    }
  }
  return {InvalidDeviceHandle, ErrorFileNotFound, false};
}

void SimulatorBus::Close(DeviceHandle handle) {
  CancelIo(handle);
  handles_.erase(handle);
}

SimulatorBus::Member* SimulatorBus::MemberOf(DeviceHandle handle, OpenAccess access, std::uint32_t& error) {
  const auto found = handles_.find(handle);
  if (found == handles_.end()) {
    error = ErrorInvalidHandle;
    return nullptr;
  }
  if (found->second.Access != access) {
    error = ErrorAccessDenied;
    return nullptr;
  }
  if (found->second.DeviceIndex >= DeviceCount()) {
    error = ErrorDeviceNotConnected;
    return nullptr;
  }
  return &devices_.at(static_cast<std::size_t>(found->second.DeviceIndex));
}

std::optional<std::uint32_t> SimulatorBus::FaultFor(const Member& member, ExchangeStage stage) const {
  for (const InjectedFault& fault : member.Faults) {
    if (fault.Stage == stage && member.Exchanges >= fault.FromExchange) {
      return fault.Code;
    }
  }
  return std::nullopt;
}

std::uint32_t SimulatorBus::StartWrite(DeviceHandle handle, const HidReport& report) {
  std::uint32_t error = ErrorSuccess;
  Member* member = MemberOf(handle, OpenAccess::Write, error);
  if (member == nullptr) {
    return error;
  }
  member->Exchanges += 1;
  if (const auto fault = FaultFor(*member, ExchangeStage::WriteStart)) {
    return *fault;
  }
  pending_ = Pending{handle, nullptr, FaultFor(*member, ExchangeStage::WriteWait)};
  if (pending_->FailWith) {
    return ErrorIoPending;  // the report never reaches the device
  }
  // Replies nobody read belong to earlier commands.
  member->Replies.clear();
  const SimulatedDevice::Answer answer = member->Device.Execute(report);
  if (answer.Reply) {
    member->Replies.push_back(*answer.Reply);
  }
  return ErrorIoPending;
}

std::uint32_t SimulatorBus::StartRead(DeviceHandle handle, HidReport& report) {
  std::uint32_t error = ErrorSuccess;
  Member* member = MemberOf(handle, OpenAccess::Read, error);
  if (member == nullptr) {
    return error;
  }
  if (const auto fault = FaultFor(*member, ExchangeStage::ReadStart)) {
    return *fault;
  }
  pending_ = Pending{handle, &report, FaultFor(*member, ExchangeStage::ReadWait)};
  return ErrorIoPending;
}

std::uint32_t SimulatorBus::Wait(std::uint32_t /*milliseconds*/) {
  if (!pending_) {
    return WaitFailed;
  }
  if (pending_->FailWith) {
    return *pending_->FailWith;  // stays pending until cancelled
  }
  if (pending_->ReadInto != nullptr) {
    std::uint32_t error = ErrorSuccess;
    Member* member = MemberOf(pending_->Handle, OpenAccess::Read, error);
    if (member == nullptr || member->Replies.empty()) {
      return WaitTimeout;  // nothing will come; no test waits for the real time-out
    }
    *pending_->ReadInto = member->Replies.front();
    member->Replies.pop_front();
  }
  pending_.reset();
  return WaitObject0;
}

void SimulatorBus::CancelIo(DeviceHandle handle) {
  if (pending_ && pending_->Handle == handle) {
    pending_.reset();
  }
}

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
  devices_.resize(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    devices_[i].Device = SimulatedDevice(std::move(states[i]));
  }
}

int SimulatorBus::ExchangeCount(int deviceIndex) const {
  return devices_.at(static_cast<std::size_t>(deviceIndex)).Exchanges;
}

}  // namespace tredlix
