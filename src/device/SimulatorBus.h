#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/HidEnumerator.h"
#include "device/HidTransport.h"
#include "device/SimulatedDevice.h"

namespace tredlix {

enum class ExchangeStage { WriteStart, WriteWait, ReadStart, ReadWait };

// A start stage fails with ErrorCode; a wait stage ends at once as Outcome (TimedOut or Failed).
struct InjectedFault {
  ExchangeStage Stage = ExchangeStage::WriteStart;
  IoStatus Outcome = IoStatus::Failed;
  SystemErrorCode ErrorCode = 0;
  int FromExchange = 1;  // 1-based count of writes to the device; 1 means always
};

// Several simulated devices, each enumerating as interface 2 of this build's
// vendor and product, reached through the transport seam.
class SimulatorBus final : public HidEnumerator, public HidTransport {
 public:
  explicit SimulatorBus(std::vector<SimulatedDeviceState> devices);

  // The path of a device whose state names none.
  static std::string DevicePath(int deviceIndex);
  static std::string PathOf(const SimulatedDeviceState& state, int deviceIndex);

  HidEnumeration Enumerate() override;

  OpenResult Open(const std::string& path, OpenAccess access) override;
  void Close(DeviceHandle handle) override;
  IoStart StartWrite(DeviceHandle handle, const HidReport& report) override;
  IoStart StartRead(DeviceHandle handle, HidReport& report) override;
  IoStatus Wait(std::uint32_t milliseconds) override;
  void CancelIo(DeviceHandle handle) override;

  void InjectFault(int deviceIndex, InjectedFault fault);
  void ClearFaults();

  int DeviceCount() const { return static_cast<int>(devices_.size()); }
  SimulatedDevice& Device(int deviceIndex) { return devices_.at(static_cast<std::size_t>(deviceIndex)).Device; }
  std::vector<SimulatedDeviceState> States() const;
  // The devices take these states; devices beyond the list are unplugged, new ones plugged in.
  // Open handles stay with their devices and fail once their device is gone; injected faults
  // and unread replies stay.
  void SetStates(std::vector<SimulatedDeviceState> states);
  int ExchangeCount(int deviceIndex) const;
  int OpenHandleCount() const { return static_cast<int>(handles_.size()); }

 private:
  struct Member {
    SimulatedDevice Device;
    std::deque<HidReport> Replies;  // input reports not yet read
    int Exchanges = 0;
    std::vector<InjectedFault> Faults;
  };
  // A handle stays with the device it opened, wherever the device stands in a later state, and
  // is dead once the device was unplugged, even when it comes back.
  struct OpenHandle {
    std::string Path;
    bool Unplugged = false;
    OpenAccess Access = OpenAccess::Write;
  };
  std::optional<int> IndexOf(const std::string& path) const;
  struct Pending {
    DeviceHandle Handle = InvalidDeviceHandle;
    HidReport* ReadInto = nullptr;     // null for a write
    std::optional<IoStatus> FailWith;  // injected outcome of the wait
  };

  const InjectedFault* FaultFor(const Member& member, ExchangeStage stage) const;
  std::optional<IoStatus> WaitFault(const Member& member, ExchangeStage stage) const;
  // The device behind the handle, or the error a start on it returns.
  Member* MemberOf(DeviceHandle handle, OpenAccess access, SystemErrorCode& error);

  std::vector<Member> devices_;
  std::map<DeviceHandle, OpenHandle> handles_;
  DeviceHandle nextHandle_ = 1;
  std::optional<Pending> pending_;
};

}  // namespace tredlix
