/*
 * Owns a write and a read handle per slot and closes them through the transport, which must
 * therefore outlive the table. Slot numbers index the array directly, and one outside it throws.
 */
#include "device/DeviceTable.h"

namespace tredlix {

DeviceTable::DeviceTable(HidTransport& transport) : transport_(transport) {}

DeviceTable::~DeviceTable() { CloseAll(); }

SlotOpenResult DeviceTable::Open(DeviceSlot slot, const std::string& path) {
  Slot& entry = slots_.at(static_cast<std::size_t>(slot.Number));
  // Frees the slot's old handles first, since the assignment below would otherwise lose them
  // unclosed.
  Release(entry);
  SlotOpenResult result{transport_.Open(path, OpenAccess::Write), transport_.Open(path, OpenAccess::Read)};
  entry = Slot{result.Write.Handle, result.Read.Handle};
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
  // Resetting to invalid handles makes a repeated release harmless, as when CloseAll is followed
  // by the destructor.
  entry = Slot{};
}

const DeviceTable::Slot& DeviceTable::At(DeviceSlot slot) const {
  return slots_.at(static_cast<std::size_t>(slot.Number));
}

DeviceHandle DeviceTable::WriteHandle(DeviceSlot slot) const { return At(slot).Write; }
DeviceHandle DeviceTable::ReadHandle(DeviceSlot slot) const { return At(slot).Read; }

}  // namespace tredlix
