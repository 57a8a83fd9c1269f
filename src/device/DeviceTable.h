#pragma once

#include <array>
#include <string>

#include "device/HidTransport.h"
#include "model/ProcessState.h"

namespace tredlix {

struct SlotOpenResult {
  OpenResult Write;
  OpenResult Read;
};

// The per-slot write and read handles of the devices found by discovery. Handles
// are closed when a new discovery starts over and when the table goes away.
class DeviceTable {
 public:
  explicit DeviceTable(HidTransport& transport);
  ~DeviceTable();
  DeviceTable(const DeviceTable&) = delete;
  DeviceTable& operator=(const DeviceTable&) = delete;

  // Opens the path twice, for writing and for reading; a failed open leaves the invalid handle.
  SlotOpenResult Open(int slot, const std::string& path, const std::string& serialNumber = {});
  void CloseAll();

  DeviceHandle WriteHandle(int slot) const;
  DeviceHandle ReadHandle(int slot) const;
  // Either open of the slot failed because access to the device was refused.
  bool AccessDenied(int slot) const;
  const std::string& Path(int slot) const;
  // Empty when the device reports none.
  const std::string& SerialNumber(int slot) const;

 private:
  struct Slot {
    DeviceHandle Write = InvalidDeviceHandle;
    DeviceHandle Read = InvalidDeviceHandle;
    bool AccessDenied = false;
    std::string Path;
    std::string SerialNumber{};
  };
  const Slot& At(int slot) const;
  void Release(Slot& entry);

  HidTransport& transport_;
  std::array<Slot, DeviceSlotCount> slots_{};
};

}  // namespace tredlix
