#pragma once

#include <array>
#include <string>

#include "device/HidTransport.h"

namespace tredlix {

inline constexpr int DeviceSlotCount = 128;  // slots 1..127; entry 0 is never used
inline constexpr int HighestDeviceSlot = DeviceSlotCount - 1;

// Where discovery put a device: 1 for the first one found. Also the number the user knows it by.
struct DeviceSlot {
  int Number = 0;

  bool operator==(const DeviceSlot&) const = default;
};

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
  SlotOpenResult Open(DeviceSlot slot, const std::string& path);
  void CloseAll();

  DeviceHandle WriteHandle(DeviceSlot slot) const;
  DeviceHandle ReadHandle(DeviceSlot slot) const;

 private:
  struct Slot {
    DeviceHandle Write = InvalidDeviceHandle;
    DeviceHandle Read = InvalidDeviceHandle;
  };
  const Slot& At(DeviceSlot slot) const;
  void Release(Slot& entry);

  HidTransport& transport_;
  std::array<Slot, DeviceSlotCount> slots_{};
};

}  // namespace tredlix
