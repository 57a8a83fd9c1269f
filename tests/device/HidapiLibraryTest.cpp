// The real hidapi library under the seam, as far as a machine without a pedal shows it.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "device/HidApi.h"
#include "device/HidapiTransport.h"
#include "log/DebugLog.h"
#include "tredlix/BuildConfig.h"

namespace tredlix {
namespace {

// Paths of devices that are not there, in the platform's form.
#ifdef _WIN32
constexpr const char* MissingDevicePaths[] = {
    R"(\\?\hid#vid_33f1&pid_0a02&mi_02#0&0000&0#{4d1e55b2-f16f-11cf-88cb-001111000030})", R"(\\?\hid#no-such-device)"};
#else
constexpr const char* MissingDevicePaths[] = {"/dev/hidraw-that-is-not-there", "/no/such/folder/hidraw0"};
#endif

TEST(HidapiLibraryTest, StartsOrSaysWhyNot) {
  const auto api = MakeHidapiLibrary();
  if (!api) {
    EXPECT_NE(api.Error().Reason, "");
  }
}

TEST(HidapiLibraryTest, FindsNoPedalOnAMachineWithoutOne) {
  const auto api = MakeHidapiLibrary();
  // Under Wine it does not: its cfgmgr32 lacks calls that hidapi's Windows backend looks up.
  if (!api) GTEST_SKIP() << "the HID library does not start here: " << api.Error().Reason;
  for (const HidApiInterface& found : api.Value()->Enumerate()) {
    EXPECT_FALSE(found.VendorId == build::VendorId && found.ProductId == build::ProductId) << found.Path;
  }
}

TEST(HidapiLibraryTest, APathThatDoesNotExistIsReportedAsMissingNotAsRefused) {
  const auto api = MakeHidapiLibrary();
  // Under Wine it does not: its cfgmgr32 lacks calls that hidapi's Windows backend looks up.
  if (!api) GTEST_SKIP() << "the HID library does not start here: " << api.Error().Reason;
  for (const char* path : MissingDevicePaths) {
    HidApiOpen opened = api.Value()->Open(path);
    EXPECT_FALSE(opened.Device) << path;
    EXPECT_EQ(opened.ErrorCode, ENOENT) << path;

    // What the transport makes of it: not a refused permission, which would point to the udev rule.
    HidapiTransport transport(*api.Value(), DebugLog());
    const OpenResult result = transport.Open(path, OpenAccess::Write);
    EXPECT_EQ(result.ErrorCode, static_cast<std::uint32_t>(ENOENT)) << path;
    EXPECT_FALSE(result.AccessDenied) << path;
  }
}

}  // namespace
}  // namespace tredlix
