// Any bytes as a simulator state file: a clear error, or devices that survive
// being written out and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "device/SimulatorStateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tredlix::SimulatorStateLoad load = tredlix::ParseSimulatorState(text);
  if (!load.Devices) {
    if (load.Error.empty()) {
      std::abort();
    }
    return 0;
  }
  const tredlix::SimulatorStateLoad again = tredlix::ParseSimulatorState(tredlix::SerializeSimulatorState(*load.Devices));
  if (!again.Devices || *again.Devices != *load.Devices) {
    std::abort();
  }
  return 0;
}
