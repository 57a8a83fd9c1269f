#pragma once

#include "device/HidApi.h"
#include "device/HidEnumerator.h"

namespace tredlix {

// Lists each hidraw path once (hidapi reports one entry per top-level collection).
class HidapiEnumerator final : public HidEnumerator {
 public:
  explicit HidapiEnumerator(HidApi& api) : api_(api) {}
  HidEnumeration Enumerate() override;

 private:
  HidApi& api_;
};

}  // namespace tredlix
