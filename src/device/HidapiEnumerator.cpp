/*
 * Copies hidapi's interface list into the program's own listing, keeping the first entry for a
 * path and dropping later ones that repeat it.
 */
#include "device/HidapiEnumerator.h"

#include <set>

#include "device/HardwareId.h"

namespace tredlix {

HidEnumeration HidapiEnumerator::Enumerate() {
  HidEnumeration listing;
  std::set<std::string> seen;
  for (const HidApiInterface& entry : api_.Enumerate()) {
    if (seen.insert(entry.Path).second) {
      listing.Interfaces.push_back(
          {FormatHardwareId(entry.VendorId, entry.ProductId, entry.InterfaceNumber), entry.Path, entry.SerialNumber});
    }
  }
  return listing;
}

}  // namespace tredlix
