// Any bytes as a simulator state file, taken in the way the programs take it: a clear error,
// or devices that survive being written out and read back, and that keep a pedal setting
// written to them through the shared file exactly as a device held in memory keeps it.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "device/DeviceBackend.h"
#include "device/SimulatorBus.h"
#include "device/SimulatorStateFile.h"

namespace {

using namespace tredlix;

// Writes to more devices add file replacements, not paths.
constexpr int DevicesWritten = 2;

void Require(bool condition) {
  if (!condition) std::abort();
}

// A folder of this process's own, removed at exit.
class Folder {
 public:
  Folder() {
    std::string name = (std::filesystem::temp_directory_path() / "simulator-fuzz-XXXXXX").string();
    Require(::mkdtemp(name.data()) != nullptr);
    path_ = name;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Sets a pedal's mode and common data from the input's first bytes.
HidReport WriteRequest(std::string_view text) {
  HidReport request{};
  request[CommandByte] = CommandWritePedalSetting;
  request[PedalIndexByte] = 0;
  for (std::size_t i = 0; i < 1 + CommonDataSize && i < text.size(); ++i) {
    request[RequestSettingByte + i] = static_cast<std::uint8_t>(text[i]);
  }
  return request;
}

void Exchange(HidTransport& transport, const std::string& path, const HidReport& request) {
  const OpenResult write = transport.Open(path, OpenAccess::Write);
  Require(write.ErrorCode == 0);
  if (transport.StartWrite(write.Handle, request).Status == IoStatus::Pending) {
    static_cast<void>(transport.Wait(0));
  }
  transport.Close(write.Handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folder folder;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const SimulatorStateLoad parsed = ParseSimulatorState(text);
  if (parsed) {
    const SimulatorStateLoad again = ParseSimulatorState(SerializeSimulatorState(*parsed));
    Require(again && *again == *parsed);
  }

  const std::filesystem::path file = folder.Path() / "devices.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(size));
  DeviceBackendResult opened = OpenSimulatorBackend(file, DebugLog());
  Require(opened.Ok() == parsed.Ok());
  if (!opened) return 0;

  SimulatorBus inMemory(*parsed);
  const HidEnumeration listing = opened.Value()->Enumerator().Enumerate();
  Require(static_cast<int>(listing.Interfaces.size()) == inMemory.DeviceCount());
  const HidReport request = WriteRequest(text);
  for (int device = 0; device < std::min(inMemory.DeviceCount(), DevicesWritten); ++device) {
    const std::string& path = listing.Interfaces[static_cast<std::size_t>(device)].Path;
    Require(path == SimulatorBus::PathOf(parsed->at(static_cast<std::size_t>(device)), device));
    Exchange(opened.Value()->Transport(), path, request);
    Exchange(inMemory, path, request);
  }
  const SimulatorStateLoad saved = LoadSimulatorState(file);
  Require(saved && *saved == inMemory.States());
  return 0;
}
