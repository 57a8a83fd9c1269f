#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Result.h"
#include "device/HidLibraryFailure.h"

namespace tredlix {

// The few hidapi calls the Linux transport makes, so that its threading and
// report handling can be tested without a device.
class HidApiDevice {
 public:
  virtual ~HidApiDevice() = default;  // closes the device
  // Bytes written, or -1; errorCode then holds errno.
  virtual int Write(const std::uint8_t* data, std::size_t length, int& errorCode) = 0;
  // Bytes read (the payload, without a report ID), 0 on time-out, or -1.
  virtual int ReadTimeout(std::uint8_t* data, std::size_t length, int milliseconds, int& errorCode) = 0;
  virtual std::string ErrorText() = 0;
};

struct HidApiInterface {
  std::string Path;
  std::uint16_t VendorId = 0;
  std::uint16_t ProductId = 0;
  int InterfaceNumber = -1;
  std::string SerialNumber{};  // UTF-8; empty when the device reports none
};

struct HidApiOpen {
  std::unique_ptr<HidApiDevice> Device;  // null on failure
  int ErrorCode = 0;                     // errno of the failure
  std::string ErrorText;
};

class HidApi {
 public:
  virtual ~HidApi() = default;
  virtual std::vector<HidApiInterface> Enumerate() = 0;
  virtual HidApiOpen Open(const std::string& path) = 0;
};

// The real library; hid_init in the constructor, hid_exit in the destructor.
Result<std::unique_ptr<HidApi>, HidLibraryFailure> MakeHidapiLibrary();

}  // namespace tredlix
