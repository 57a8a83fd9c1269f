/*
 * Compares hexadecimal ids as text, folding just a to z, so the locale plays no part. Lengths must
 * match: "0a1b" equals "0A1B", but "A1B" differs from both for its missing zero.
 */
#include "app/PedalIds.h"

#include "tredlix/BuildConfig.h"

namespace tredlix {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(a[i]) != upper(b[i])) {
      return false;
    }
  }
  return true;
}

bool ArePedalIds(std::string_view vendorHex, std::string_view productHex) {
  return EqualIgnoringCase(vendorHex, build::VendorIdHex) && EqualIgnoringCase(productHex, build::ProductIdHex);
}

}  // namespace tredlix
