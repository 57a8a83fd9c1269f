/*
 * Puts hidapi's C functions behind the HidApi and HidApiDevice interfaces. MakeHidapiLibrary
 * initialises the library and returns the object whose destructor shuts it down; a device opened
 * through that object owns its hid_device and closes it when destroyed. Devices therefore have to
 * be destroyed before the library object. Wide strings from hidapi leave here as UTF-8.
 */
#include <hidapi.h>

#include <cerrno>

#include "device/HidApi.h"
#include "device/HidOpenFailure.h"

namespace tredlix {
namespace {

// Takes each wchar_t as a whole code point, which holds where wchar_t is 32 bits wide, as on
// Linux. Null gives an empty string. The euro sign, 0x20AC, takes the three-byte branch and
// becomes E2 82 AC.
std::string ToUtf8(const wchar_t* text) {
  std::string utf8;
  for (; text != nullptr && *text != L'\0'; ++text) {
    const auto c = static_cast<std::uint32_t>(*text);
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
      utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

// errno as the failed call left it; hidapi's own bookkeeping may have overwritten it.
int FailureCode() { return errno != 0 ? errno : EIO; }

class HidapiDevice final : public HidApiDevice {
 public:
  explicit HidapiDevice(hid_device* device) : device_(device) {}
  ~HidapiDevice() override { hid_close(device_); }
  HidapiDevice(const HidapiDevice&) = delete;
  HidapiDevice& operator=(const HidapiDevice&) = delete;

  int Write(const std::uint8_t* data, std::size_t length, int& errorCode) override {
    // Cleared so that a value left by an earlier call is not reported as this call's error; if a
    // failure leaves it at 0, FailureCode answers EIO.
    errno = 0;
    const int result = hid_write(device_, data, length);
    errorCode = result < 0 ? FailureCode() : 0;
    return result;
  }

  int ReadTimeout(std::uint8_t* data, std::size_t length, int milliseconds, int& errorCode) override {
    errno = 0;
    const int result = hid_read_timeout(device_, data, length, milliseconds);
    errorCode = result < 0 ? FailureCode() : 0;
    return result;
  }

  std::string ErrorText() override { return ToUtf8(hid_error(device_)); }

 private:
  hid_device* device_;
};

class HidapiLibrary final : public HidApi {
 public:
  HidapiLibrary() = default;
  ~HidapiLibrary() override { hid_exit(); }
  HidapiLibrary(const HidapiLibrary&) = delete;
  HidapiLibrary& operator=(const HidapiLibrary&) = delete;

  std::vector<HidApiInterface> Enumerate() override {
    std::vector<HidApiInterface> interfaces;
    // Zero as vendor and product ID matches any device.
    hid_device_info* const list = hid_enumerate(0, 0);
    for (const hid_device_info* info = list; info != nullptr; info = info->next) {
      interfaces.push_back({info->path != nullptr ? info->path : "", info->vendor_id, info->product_id,
                            info->interface_number, ToUtf8(info->serial_number)});
    }
    // The strings were copied into the result above, so nothing returned points into the freed
    // list.
    hid_free_enumeration(list);
    return interfaces;
  }

  HidApiOpen Open(const std::string& path) override {
    hid_device* const device = hid_open_path(path.c_str());
    if (device != nullptr) {
      return {std::make_unique<HidapiDevice>(device), 0, {}};
    }
    // Ask the system again for a reliable reason, above all a refused permission.
    return {nullptr, HidOpenFailureCode(path), ToUtf8(hid_error(nullptr))};
  }
};

}  // namespace

Result<std::unique_ptr<HidApi>, HidLibraryFailure> MakeHidapiLibrary() {
  if (hid_init() != 0) {
    return Fail(HidLibraryFailure{ToUtf8(hid_error(nullptr))});
  }
  return std::unique_ptr<HidApi>(std::make_unique<HidapiLibrary>());
}

}  // namespace tredlix
