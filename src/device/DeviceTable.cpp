#include "device/DeviceTable.h"

namespace tredlix {

DeviceTable::DeviceTable(HidTransport& transport) : transport_(transport) {}

DeviceTable::~DeviceTable() { CloseAll(); }

SlotOpenResult DeviceTable::Open(int slot, const std::string& path, const std::string& serialNumber) {
  Slot& entry = slots_.at(static_cast<std::size_t>(slot));
  Release(entry);
  SlotOpenResult result{transport_.Open(path, OpenAccess::Write), transport_.Open(path, OpenAccess::Read)};
  entry = Slot{result.Write.Handle, result.Read.Handle, result.Write.AccessDenied || result.Read.AccessDenied, path,
               serialNumber};
  return result;
}

void DeviceTable::CloseAll() {
  for (Slot& entry : slots_) {
    Release(entry);
  }
}

void DeviceTable::Release(Slot& entry) {
  for (const DeviceHandle handle : {entry.Write, entry.Read}) {
    if (handle != InvalidDeviceHandle) {
      transport_.Close(handle);
    }
  }
  entry = Slot{};
}

const DeviceTable::Slot& DeviceTable::At(int slot) const { return slots_.at(static_cast<std::size_t>(slot)); }

DeviceHandle DeviceTable::WriteHandle(int slot) const { return At(slot).Write; }
DeviceHandle DeviceTable::ReadHandle(int slot) const { return At(slot).Read; }
bool DeviceTable::AccessDenied(int slot) const { return At(slot).AccessDenied; }
const std::string& DeviceTable::Path(int slot) const { return At(slot).Path; }
const std::string& DeviceTable::SerialNumber(int slot) const { return At(slot).SerialNumber; }

}  // namespace tredlix
